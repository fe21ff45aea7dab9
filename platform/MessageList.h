#pragma once
// The message list shared by the calculation run, the text converters and the Messages view:
// an ordered list of texts, a 32-bit datum per text and a set of selected indices.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class MessageList {
 public:
  // Appends a text with its datum; returns its index.
  int AddString(const std::string& text, bool selected = false, std::uint32_t itemData = 0);
  bool Contains(const std::string& text) const;
  int FindString(const std::string& text) const;  // index of the first equal text, -1 when absent

  int GetCount() const { return int(_strings.size()); }
  bool IsEmpty() const { return _strings.empty(); }
  const std::vector<std::string>& GetStrings() const { return _strings; }
  const std::string& GetString(int index) const;
  std::uint32_t GetItemData(int index) const;
  void SetItemData(int index, std::uint32_t data);

  void Select(int index, bool selected = true);
  void ResetSelections() { _selected.clear(); }
  bool IsSelected(int index) const;
  const std::vector<int>& GetSelIndices() const { return _selected; }
  int GetSelIndex() const { return _selected.empty() ? -1 : _selected.front(); }

  // Empties strings, item data and selection.
  void Clear();

 private:
  void check(int index) const;

  std::vector<std::string> _strings;
  std::vector<std::uint32_t> _itemData;
  std::vector<int> _selected;  // ascending
  // Index of every text by its hash, so that a run that checks each new message against the
  // earlier ones stays linear.
  std::unordered_multimap<std::size_t, int> _byHash;
};
