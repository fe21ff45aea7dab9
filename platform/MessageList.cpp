/*
 * Keeps the texts and their data in two vectors indexed alike, plus a hash index that finds the
 * first occurrence of a text and an ascending vector of selected indices. Every access by index
 * goes through check, which throws XMsg for any index outside 0 to count−1.
 */
#include "platform/MessageList.h"

#include <algorithm>
#include <functional>

#include "platform/XMsg.h"

int MessageList::AddString(const std::string& text, bool selected, std::uint32_t itemData) {
  // Only the first of equal texts is indexed: a text added many times is found in one step.
  const bool known = FindString(text) >= 0;
  _strings.push_back(text);
  _itemData.push_back(itemData);
  // The new text's index is its position at the end; for example, the third text added gets 2.
  const int index = int(_strings.size()) - 1;
  if (!known) _byHash.emplace(std::hash<std::string>{}(text), index);
  if (selected) Select(index);
  return index;
}

int MessageList::FindString(const std::string& text) const {
  // Different texts may share a hash, so each candidate in the range is compared by its text, and
  // a collision only costs one more comparison.
  const auto [begin, end] = _byHash.equal_range(std::hash<std::string>{}(text));
  for (auto it = begin; it != end; ++it)
    if (_strings[std::size_t(it->second)] == text) return it->second;
  return -1;
}

bool MessageList::Contains(const std::string& text) const { return FindString(text) >= 0; }

void MessageList::check(int index) const {
  if (index < 0 || index >= GetCount())
    throw XMsg("Message list index " + std::to_string(index) + " is out of range");
}

const std::string& MessageList::GetString(int index) const {
  check(index);
  return _strings[std::size_t(index)];
}

std::uint32_t MessageList::GetItemData(int index) const {
  check(index);
  return _itemData[std::size_t(index)];
}

void MessageList::SetItemData(int index, std::uint32_t data) {
  check(index);
  _itemData[std::size_t(index)] = data;
}

void MessageList::Select(int index, bool selected) {
  check(index);
  // lower_bound both finds the index and gives the place that keeps _selected ascending and free
  // of duplicates; for example, selecting 5 in {2, 7} inserts it between them, and selecting it
  // again changes nothing.
  const auto it = std::lower_bound(_selected.begin(), _selected.end(), index);
  const bool present = it != _selected.end() && *it == index;
  if (selected && !present) _selected.insert(it, index);
  if (!selected && present) _selected.erase(it);
}

bool MessageList::IsSelected(int index) const {
  return std::binary_search(_selected.begin(), _selected.end(), index);
}

void MessageList::Clear() {
  _strings.clear();
  _itemData.clear();
  _byHash.clear();
  _selected.clear();
}
