// The equipment text files (ANTENNA.MWE, FEEDER.MWE, SYSTEM.MWE) and the MWE and EQM jobs.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>
#include <sstream>

#include "objects/MwAntenna.h"
#include "objects/MwConvert.h"
#include "objects/MwFeeder.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSystem.h"
#include "objects/MwTextInput.h"
#include "platform/Files.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace {

constexpr std::size_t kKeywordField = 27;  // the keyword column of a written line

struct KindNames {
  const char* file;    // "ANTENNA.MWE"
  const char* plural;  // in the count messages
};

// The table holds one entry per kind in the order antenna, feeder, system, so int(kind) must be 0,
// 1 or 2 in that order.
const KindNames& names(MwEquipmentKind kind) {
  static const KindNames table[] = {
      {"ANTENNA.MWE", "antennas"}, {"FEEDER.MWE", "feeders"}, {"SYSTEM.MWE", "systems"}};
  return table[int(kind)];
}

// The order in which MWE reads the three text files and EQM writes them.
constexpr MwEquipmentKind kKinds[] = {MwEquipmentKind::kAntenna, MwEquipmentKind::kFeeder,
                                      MwEquipmentKind::kSystem};

// Converts byte by byte through unsigned char, so bytes above 127 reach toupper as valid values;
// used for file names and for the "INF" test.
std::string upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Reads one record in keyword order. A token that starts the next record ends this one: the
// reader steps back in front of it, so that the next record is read rather than lost.
class RecordReader {
 public:
  // Every caller passes string literals, so the start keyword views stay valid for the reader's
  // lifetime.
  RecordReader(MwTextInput& in, const char* kind, std::initializer_list<std::string_view> startKeywords)
      : _in(in), _kind(kind), _startKeywords(startKeywords) {}

  // Skips every token up to the start keyword and reads the type name; false at the end.
  bool Start() {
    // An empty token that is not at the end, such as a blank line, does not stop the search; only
    // the end of the input returns false.
    for (;;) {
      const std::string token = _in.ReadToken();
      if (isStart(token)) break;
      if (token.empty() && _in.AtEnd()) return false;
    }
    // The type name is the rest of the start line, so it may hold spaces.
    typeName = _in.ReadRestOfLine();
    return true;
  }

  void Expect(std::string_view keyword) {
    // The mark taken before the token lets fail step back when the wrong token opens the next
    // record.
    const auto mark = _in.Here();
    const std::string token = _in.ReadToken();
    if (token != keyword) fail(keyword, mark, token);
  }

  // Optional keywords, each with a value that is not used, in this order before `next`. A wrong
  // token names the optional keyword that was possible at that point.
  void ExpectAfterOptional(std::initializer_list<std::string_view> optional, std::string_view next) {
    // Trace with optional {A, B} before N: "N" returns at once; "A 1 N" and "A 1 B 2 N" pass; "B 2
    // N" fails naming A, since B can only follow A. On return N has been read, so the caller reads
    // its value with Number, not NumberAfter.
    auto mark = _in.Here();
    std::string token = _in.ReadToken();
    for (std::string_view keyword : optional) {
      if (token == next) return;
      if (token != keyword) fail(keyword, mark, token);
      Value(keyword);
      mark = _in.Here();
      token = _in.ReadToken();
    }
    if (token != next) fail(next, mark, token);
  }

  std::string Value(std::string_view keyword) {
    const auto mark = _in.Here();
    std::string token = _in.ReadToken();
    // A start keyword or the end of the input means the record ended early; the start keyword is
    // given back so the next Start finds it.
    if (isStart(token) || (token.empty() && _in.AtEnd())) {
      if (isStart(token)) _in.Return(mark);
      throw XMsg("Expected a value of " + std::string(keyword) + " while reading " + _kind + " " + typeName);
    }
    return token;
  }
  // A value that is not one number fails the record rather than counting as 0.
  double Number(std::string_view keyword) { return number(keyword, Value(keyword)); }

  double NumberAfter(std::string_view keyword) {
    Expect(keyword);
    return Number(keyword);
  }
  // The rest of the line may be empty, so an empty description is accepted.
  std::string TextAfter(std::string_view keyword) {
    Expect(keyword);
    return _in.ReadRestOfLine();
  }
  // A C/I value: a number, or a token holding "INF" in any letter case for no interference.
  void CirAfter(std::string_view keyword, double& value, std::int32_t& infinite) {
    Expect(keyword);
    const std::string token = Value(keyword);
    // Any token containing INF counts, so "Inf" and "infinite" both give 1; then the value is left
    // as it was.
    infinite = upper(token).find("INF") != std::string::npos ? 1 : 0;
    if (!infinite) value = number(keyword, token);
  }

  // Set by Start and used in every later message of the record.
  std::string typeName;

 private:
  bool isStart(std::string_view token) const {
    return std::find(_startKeywords.begin(), _startKeywords.end(), token) != _startKeywords.end();
  }
  // The line number is the input's line after the token was read.
  double number(std::string_view keyword, const std::string& token) {
    const auto value = ParseNumberField(token);
    if (!value)
      throw XMsg("Expected a number for " + std::string(keyword) + ", not \"" + token + "\", on line " +
                 std::to_string(_in.LineNumber()) + " while reading " + _kind + " " + typeName);
    return *value;
  }
  // Only a start keyword is given back; any other wrong token is consumed, and the next Start
  // skips forward to a start keyword.
  [[noreturn]] void fail(std::string_view keyword, const MwTextInput::Mark& at, const std::string& token) {
    if (isStart(token)) _in.Return(at);
    throw XMsg("Expected " + std::string(keyword) + " while reading " + _kind + " " + typeName);
  }

  MwTextInput& _in;
  // Copied, so the messages do not depend on the caller's text.
  std::string _kind;
  std::vector<std::string_view> _startKeywords;
};

std::string formatNumber(double value) {
  // The stream's default notation (general, six significant digits), independent of the locale.
  char text[32];
  // Six significant digits in the shortest form: 0.5 gives "0.5", 1234567 gives "1.23457e+06"; 32
  // characters hold any such result.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
  return std::string(text, end);
}

// One line per keyword: the keyword left-justified in its column, then the value.
class RecordWriter {
 public:
  // Refuses the record before anything is written when one of its texts would break its line.
  RecordWriter(std::ostream& out, const char* kind, const std::string& typeName,
               std::initializer_list<const std::string*> texts)
      : _out(out) {
    // A throwing constructor leaves no object, so the destructor's three empty lines are not
    // written for a refused record either; the message cuts the type name at its first line break.
    for (const std::string* text : texts)
      if (text->find('\n') != std::string::npos)
        throw XMsg(std::string("Could not write ") + kind + " " + typeName.substr(0, typeName.find('\n')) +
                   ": a text of the record holds a line break");
  }
  // Three empty lines after every record.
  ~RecordWriter() { _out << "\n\n\n"; }

  void Text(std::string_view keyword, std::string_view value) {
    // The keyword is padded to 27 columns: "[Gain]" has 6 characters and gets 21 spaces; a keyword
    // of 27 or more gets none.
    _out << keyword << std::string(kKeywordField - std::min(kKeywordField, keyword.size()), ' ') << value
         << '\n';
  }
  void Number(std::string_view keyword, double value) { Text(keyword, formatNumber(value)); }
  void Cir(std::string_view keyword, double value, std::int32_t infinite) {
    // "INF" is what CirAfter reads back as infinite; the stored value is then not written.
    Text(keyword, infinite ? "INF" : formatNumber(value));
  }

 private:
  std::ostream& _out;
};

// T follows from the reader function; the unique_ptr deletes a record whose reading threw, and the
// end of the input gives nullptr.
template <class T>
std::unique_ptr<MwMwo> readRecord(MwTextInput& in, bool (*read)(MwTextInput&, T&)) {
  auto record = std::make_unique<T>();
  if (!read(in, *record)) return nullptr;
  return record;
}

}  // namespace

// --- records ---------------------------------------------------------------------------------

bool MwConvert::ReadAntenna(MwTextInput& in, MwAntenna& antenna) {
  // The keywords must come in exactly this order; any other order fails the record.
  RecordReader r(in, "antenna", {"[AntennaEquipment]"});
  if (!r.Start()) return false;
  antenna.typeName = r.typeName;
  antenna.description = r.TextAfter("[Description]");
  antenna.gain = r.NumberAfter("[Gain]");
  antenna.diameter = r.NumberAfter("[Diameter]");
  return true;
}

bool MwConvert::ReadFeeder(MwTextInput& in, MwFeeder& feeder) {
  RecordReader r(in, "feeder", {"[FeederEquipment]"});
  if (!r.Start()) return false;
  feeder.typeName = r.typeName;
  feeder.description = r.TextAfter("[Description]");
  feeder.lossPer100m = r.NumberAfter("[Attenuation/100m]");
  return true;
}

bool MwConvert::ReadSystem(MwTextInput& in, MwSystem& system) {
  // Either start keyword is accepted on reading, but WriteSystem always writes [SystemEquipment].
  RecordReader r(in, "system", {"[SystemEquipment]", "[Equipment]"});
  if (!r.Start()) return false;
  system.typeName = r.typeName;
  system.description = r.TextAfter("[Description]");
  system.capacity = r.TextAfter("[Capacity]");
  system.tx.outputPowerA = r.NumberAfter("[Tx]");
  system.rx.thresholdHighBer = r.NumberAfter("[RxHighBER]");
  r.CirAfter("[HighBERCIR]", system.rx.highBerCir, system.rx.highBerCirInfinite);
  system.rx.thresholdLowBer = r.NumberAfter("[RxLowBER]");
  r.CirAfter("[LowBERCIR]", system.rx.lowBerCir, system.rx.lowBerCirInfinite);
  system.residualBer = r.NumberAfter("[ResidualBER]");
  system.branchingAttenuation = r.NumberAfter("[BranchingAtt]");
  MwSelectiveProbability& signature = system.selectiveProbability;
  // The optional keywords' values are read and dropped, so WriteSystem never writes them.
  r.ExpectAfterOptional({"[ReceiverBandwidth]", "[Equalizer/SelectiveFadeMargin]"}, "[ReferenceDelay]");
  signature.referenceDelay = r.Number("[ReferenceDelay]");
  signature.signatureWidthHighBer = r.NumberAfter("[SignatureWidthHighBER]");
  signature.notchDepthHighBer = r.NumberAfter("[NotchDepthHighBER]");
  r.ExpectAfterOptional({"[SignatureFactorHighBER]"}, "[SignatureWidthLowBER]");
  signature.signatureWidthLowBer = r.Number("[SignatureWidthLowBER]");
  signature.notchDepthLowBer = r.NumberAfter("[NotchDepthLowBER]");
  r.ExpectAfterOptional({"[SignatureFactorLowBER]"}, "[FailureTxMod]");
  MwFailureRate& failure = system.failureRate;
  failure.txModulator = r.Number("[FailureTxMod]");
  // Set as soon as the first failure rate is read; a fault in a later rate drops the whole record
  // anyway.
  system.failureRatesGiven = 1;
  failure.rxDemodulator = r.NumberAfter("[FailureRxDemod]");
  failure.powerSupply = r.NumberAfter("[FailurePower]");
  failure.branching = r.NumberAfter("[FailureBranchingEqt]");
  failure.txSwitchUnprotected = r.NumberAfter("[FailureTxSwitchUnprot]");
  failure.rxSwitchUnprotected = r.NumberAfter("[FailureRxSwitchUnprot]");
  failure.txSwitchDuplicated = r.NumberAfter("[FailureTxSwitchDupl]");
  failure.rxSwitchDuplicated = r.NumberAfter("[FailureRxSwitchDupl]");
  failure.unprotectedUnits = r.NumberAfter("[FailureUnprotUnits]");
  return true;
}

void MwConvert::WriteAntenna(std::ostream& out, const MwAntenna& antenna) {
  // The write order matches ReadAntenna, so a written file reads back record by record.
  RecordWriter w(out, "antenna", antenna.typeName, {&antenna.typeName, &antenna.description});
  w.Text("[AntennaEquipment]", antenna.typeName);
  w.Text("[Description]", antenna.description);
  w.Number("[Gain]", antenna.gain);
  w.Number("[Diameter]", antenna.diameter);
}

void MwConvert::WriteFeeder(std::ostream& out, const MwFeeder& feeder) {
  RecordWriter w(out, "feeder", feeder.typeName, {&feeder.typeName, &feeder.description});
  w.Text("[FeederEquipment]", feeder.typeName);
  w.Text("[Description]", feeder.description);
  w.Number("[Attenuation/100m]", feeder.lossPer100m);
}

void MwConvert::WriteSystem(std::ostream& out, const MwSystem& system) {
  // Each text written with Text is checked, since a line break in it would split its line on
  // reading.
  RecordWriter w(out, "system", system.typeName, {&system.typeName, &system.description, &system.capacity});
  const MwSelectiveProbability& signature = system.selectiveProbability;
  const MwFailureRate& failure = system.failureRate;
  w.Text("[SystemEquipment]", system.typeName);
  w.Text("[Description]", system.description);
  w.Text("[Capacity]", system.capacity);
  w.Number("[Tx]", system.tx.outputPowerA);
  w.Number("[RxHighBER]", system.rx.thresholdHighBer);
  w.Cir("[HighBERCIR]", system.rx.highBerCir, system.rx.highBerCirInfinite);
  w.Number("[RxLowBER]", system.rx.thresholdLowBer);
  w.Cir("[LowBERCIR]", system.rx.lowBerCir, system.rx.lowBerCirInfinite);
  w.Number("[ResidualBER]", system.residualBer);
  w.Number("[BranchingAtt]", system.branchingAttenuation);
  // Written directly after [BranchingAtt], which ExpectAfterOptional accepts since the optional
  // keywords may be left out.
  w.Number("[ReferenceDelay]", signature.referenceDelay);
  w.Number("[SignatureWidthHighBER]", signature.signatureWidthHighBer);
  w.Number("[NotchDepthHighBER]", signature.notchDepthHighBer);
  w.Number("[SignatureWidthLowBER]", signature.signatureWidthLowBer);
  w.Number("[NotchDepthLowBER]", signature.notchDepthLowBer);
  w.Number("[FailureTxMod]", failure.txModulator);
  w.Number("[FailureRxDemod]", failure.rxDemodulator);
  w.Number("[FailurePower]", failure.powerSupply);
  w.Number("[FailureBranchingEqt]", failure.branching);
  w.Number("[FailureTxSwitchUnprot]", failure.txSwitchUnprotected);
  w.Number("[FailureRxSwitchUnprot]", failure.rxSwitchUnprotected);
  w.Number("[FailureTxSwitchDupl]", failure.txSwitchDuplicated);
  w.Number("[FailureRxSwitchDupl]", failure.rxSwitchDuplicated);
  w.Number("[FailureUnprotUnits]", failure.unprotectedUnits);
}

// --- files -----------------------------------------------------------------------------------

std::filesystem::path EquipmentTextFile(const std::filesystem::path& directory, MwEquipmentKind kind) {
  // An exact name is returned at once; otherwise a match in any letter case; with none, or a
  // folder that cannot be read, the path to create in the folder.
  const std::string wanted = names(kind).file;
  std::filesystem::path found;
  std::error_code error;
  // A read error ends the search quietly with what was found so far.
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name == wanted) return it->path();
    // Of several spellings (antenna.mwe, Antenna.MWE) the first in byte order, whatever order
    // the folder lists them in.
    if (upper(name) == wanted && (found.empty() || name < found.filename().string())) found = it->path();
  }
  return found.empty() ? directory / wanted : found;
}

// Reads until the record reader finds no further start keyword; a faulty record is reported and
// counted, and reading continues where the reader stopped.
void MwConvert::readEquipmentText(MwEquipmentKind kind, std::string_view bytes) {
  MwTextInput in(bytes);
  int converted = 0, failed = 0;
  for (;;) {
    try {
      std::unique_ptr<MwMwo> record;
      switch (kind) {
        case MwEquipmentKind::kAntenna:
          record = readRecord(in, &MwConvert::ReadAntenna);
          break;
        case MwEquipmentKind::kFeeder:
          record = readRecord(in, &MwConvert::ReadFeeder);
          break;
        case MwEquipmentKind::kSystem:
          record = readRecord(in, &MwConvert::ReadSystem);
          break;
      }
      if (!record) break;
      // Ownership passes only when Add takes the record; otherwise the unique_ptr deletes it, yet
      // it is still counted as converted.
      if (equipment.Add(record.get())) record.release();
      ++converted;
    } catch (const XMsg& error) {
      add(error.why());
      ++failed;
    }
  }
  // For example 3 records read and 1 failed gives "Number of converted antennas: 3 (4)".
  add(std::string("Number of converted ") + names(kind).plural + ": " + std::to_string(converted) + " (" +
      std::to_string(converted + failed) + ")");
  // The failures of this file are added to the converter's total.
  failures += unsigned(failed);
}

std::string MwConvert::writeEquipmentText(MwEquipmentKind kind, int& written) {
  std::ostringstream out;
  written = 0;
  for (const auto& item : equipment.items()) {
    try {
      // Each item gets its own stream, so a record refused by RecordWriter leaves nothing of
      // itself in the output.
      std::ostringstream record;
      if (kind == MwEquipmentKind::kAntenna) {
        if (const auto* antenna = dynamic_cast<const MwAntenna*>(item.get())) WriteAntenna(record, *antenna);
      } else if (kind == MwEquipmentKind::kFeeder) {
        if (const auto* feeder = dynamic_cast<const MwFeeder*>(item.get())) WriteFeeder(record, *feeder);
      } else if (const auto* system = dynamic_cast<const MwSystem*>(item.get())) {
        WriteSystem(record, *system);
      }
      // Items of the other kinds write nothing, so only non-empty streams are counted.
      if (record.tellp() > 0) ++written;
      out << record.str();
    } catch (const XMsg& error) {
      add(error.why());
      ++failures;
    }
  }
  return out.str();
}

void MwConvert::ReadEquipmentText(MessageList& messages, MwEquipmentKind kind, std::string_view bytes) {
  begin(messages);
  readEquipmentText(kind, bytes);
}

// The count of written records is discarded here.
std::string MwConvert::WriteEquipmentText(MessageList& messages, MwEquipmentKind kind) {
  begin(messages);
  int written = 0;
  return writeEquipmentText(kind, written);
}

// --- jobs ------------------------------------------------------------------------------------

bool MwConvert::MWE(MessageList& messages) {
  begin(messages);
  // The database is rebuilt only from the text files found now.
  equipment.Clear();
  bool opened = false;
  for (MwEquipmentKind kind : kKinds) {
    const auto bytes = readText(EquipmentTextFile(directory, kind),
                                std::string("Could not open ") + names(kind).file + " for reading");
    // A missing file is reported by readText and the other kinds are still read.
    if (!bytes) continue;
    opened = true;
    readEquipmentText(kind, *bytes);
  }
  // An equipment data file without a single record would replace a database with nothing.
  if (equipment.Count() == 0) {
    // The equipment data file is left as it was.
    add("No equipment was converted: the equipment data file is not written");
    ++failures;
    // The result tells only whether any text file was opened, not whether anything was converted.
    return opened;
  }
  try {
    SaveEquipment(equipment, equipmentFile);
  } catch (const XMsg& error) {
    add("Could not open equipment data file for writing");
    add(error.why());
    ++failures;
  }
  return opened;
}

bool MwConvert::EQM(MessageList& messages) {
  begin(messages);
  try {
    // The loaded list replaces the current one completely.
    equipment = LoadEquipment(equipmentFile);
  } catch (const XMsg& error) {
    // Writing the text files from an empty list would replace them with empty ones.
    equipment.Clear();
    add("Could not read equipment data file");
    add(error.why());
    add("No equipment text file is written");
    ++failures;
    return false;
  }
  // A file that cannot be written is reported and the other kinds are still written.
  for (MwEquipmentKind kind : kKinds) {
    int written = 0;
    const std::string text = writeEquipmentText(kind, written);
    try {
      WriteFileAtomically(EquipmentTextFile(directory, kind), text);
      add(std::string("Number of converted ") + names(kind).plural + ": " + std::to_string(written));
    } catch (const XMsg& error) {
      add(std::string("Could not write ") + names(kind).file);
      add(error.why());
      ++failures;
    }
  }
  // True once the data file was read, even when some text files failed; the failures count carries
  // those faults.
  return true;
}
