/*
 * Turns the text of a body into a CommandRequest by checking it against a table of command shapes.
 * Read parses the JSON, picks the shape by endpoint and code, then runs CheckField over the
 * envelope and the command's own fields; the first failure becomes the reason for refusal. The
 * object moves into the request only after every check has passed, which is what lets Str and Int
 * read fields without reporting errors of their own.
 */
#include "gameserver/RequestReader.h"

#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace velorim::gameserver {

namespace {

// Score32 and Score64 are Int32 and Int64 that must not be negative; Name is Str with the UTF-8
// and length checks added.
enum class Kind { Str, Name, Int32, Int64, Score32, Score64 };

struct Field {
  const char* name;
  Kind kind;
};

// Fields are checked in the order listed, so a body with several bad fields is refused for the
// first of them.
struct CommandShape {
  Endpoint endpoint;
  const char* code;
  std::vector<Field> fields;  // after the envelope (`cmd`, `id` / `command`, `pjId`, `id`)
};

const std::vector<CommandShape>& Shapes() {
  using K = Kind;
  // Built once and never changed, so the pointer Read keeps into it stays valid.
  static const std::vector<CommandShape> shapes = {
      {Endpoint::Game, "gn", {}},
      {Endpoint::Game, "lg", {}},
      {Endpoint::Game, "sg", {{"d", K::Str}, {"pl", K::Int32}, {"aV", K::Int32}, {"vrs", K::Int64}}},
      {Endpoint::Game, "stm", {{"n", K::Name}, {"a", K::Int32}, {"cc", K::Str}, {"sc", K::Score32}}},
      {Endpoint::Game, "rtm", {}},
      {Endpoint::Game, "jwc", {{"n", K::Name}, {"a", K::Int32}, {"cc", K::Str}, {"lg", K::Int32}, {"ti", K::Int64}}},
      {Endpoint::Game, "swc", {{"sc", K::Score32}, {"ti", K::Int64}}},
      {Endpoint::Game, "cwc", {{"ti", K::Int64}}},
      {Endpoint::Game,
       "jdc",
       {{"n", K::Name},
        {"a", K::Int32},
        {"cc", K::Str},
        {"lg", K::Int32},
        {"info", K::Str},
        {"s", K::Int32},
        {"ti", K::Int64}}},
      {Endpoint::Game, "sdc", {{"sc", K::Score64}, {"i", K::Str}, {"ti", K::Int64}}},
      {Endpoint::Game, "rdc", {{"ti", K::Int64}}},
      {Endpoint::Game, "cdc", {{"ti", K::Int64}}},
      {Endpoint::Leaderboard,
       "pushPrf",
       {{"name", K::Name}, {"cc", K::Str}, {"ava", K::Int32}, {"sc", K::Score32}, {"info", K::Str}}},
      {Endpoint::Leaderboard, "readPrf", {}},
      {Endpoint::Leaderboard, "readLdb", {{"cc", K::Str}, {"skip", K::Int32}, {"limit", K::Int32}}},
  };
  return shapes;
}

// The integer value of `v`, when it is a JSON integer that fits in 64 signed bits.
std::optional<int64_t> IntegerOf(const nlohmann::json& v) {
  // The JSON library also answers true to is_number_integer for unsigned values, so they are
  // handled first: 9223372036854775808 would otherwise wrap to a negative number. A value written
  // 1.0 is a float and gives nothing.
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  return std::nullopt;
}

// "" when `v` is a good value for the field, else why not.
std::string CheckField(const nlohmann::json& obj, const Field& f) {
  const auto it = obj.find(f.name);
  const std::string name = std::string("`") + f.name + "`";
  if (it == obj.end()) return "missing field " + name;
  const nlohmann::json& v = *it;
  switch (f.kind) {
    case Kind::Str:
      return v.is_string() ? "" : name + " is not a string";
    case Kind::Name: {
      if (!v.is_string()) return name + " is not a string";
      const auto chars = RequestReader::Utf8Length(v.get_ref<const std::string&>());
      if (!chars) return name + " is not UTF-8";
      if (*chars > RequestReader::kMaxNameChars) return name + " is longer than 32 characters";
      return "";
    }
    case Kind::Int32:
    case Kind::Score32: {
      const auto i = IntegerOf(v);
      // The range is tested on the 64-bit value, before anything could narrow it: 2147483648 is
      // refused here instead of wrapping.
      if (!i || *i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<int32_t>::max())
        return name + " is not a 32-bit integer";
      if (f.kind == Kind::Score32 && *i < 0) return name + " is negative";
      return "";
    }
    case Kind::Int64:
    case Kind::Score64: {
      const auto i = IntegerOf(v);
      if (!i) return name + " is not a 64-bit integer";
      if (f.kind == Kind::Score64 && *i < 0) return name + " is negative";
      return "";
    }
  }
  return "";
}

ReadResult Refuse(std::string why) { return ReadResult{std::nullopt, std::move(why)}; }

}  // namespace

// `field` must be a string field of this command: at() throws on a missing key and get_ref on
// another type. The reference points into `body`, so it must not outlive the request.
const std::string& CommandRequest::Str(const char* field) const { return body.at(field).get_ref<const std::string&>(); }

// `field` must have been checked as an integer; for another type IntegerOf gives nothing, and
// there is no value to dereference.
int64_t CommandRequest::Int(const char* field) const { return *IntegerOf(body.at(field)); }

ReadResult RequestReader::Read(Endpoint endpoint, std::string_view text) {
  // With exceptions turned off by the last argument, a syntax error comes back as a discarded
  // value instead of a throw.
  nlohmann::json obj = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (obj.is_discarded()) return Refuse("the body is not JSON");
  if (!obj.is_object()) return Refuse("the body is not a JSON object");
  const bool game = endpoint == Endpoint::Game;
  const char* codeField = game ? "cmd" : "command";
  const auto code = obj.find(codeField);
  if (code == obj.end() || !code->is_string()) return Refuse(std::string("missing field `") + codeField + "`");
  const CommandShape* shape = nullptr;
  // The endpoint is part of the match, so "gn" sent to the leaderboard is an unknown command.
  for (const auto& s : Shapes())
    if (s.endpoint == endpoint && code->get_ref<const std::string&>() == s.code) shape = &s;
  if (!shape) return Refuse("unknown command");
  std::vector<Field> envelope = {{"id", Kind::Str}};
  if (!game) envelope.push_back({"pjId", Kind::Int64});
  // The envelope goes first, so a bad `id` is reported before any fault in the command's own
  // fields.
  for (const std::vector<Field>* list : std::initializer_list<const std::vector<Field>*>{&envelope, &shape->fields})
    for (const Field& f : *list)
      if (std::string why = CheckField(obj, f); !why.empty()) return Refuse(why);
  CommandRequest req;
  req.endpoint = endpoint;
  req.code = shape->code;
  req.id = obj["id"].get<std::string>();
  if (!game) req.projectId = *IntegerOf(obj["pjId"]);
  // Moving empties `obj`, so `id` and `pjId` have to be read out before this.
  req.body = std::move(obj);
  return ReadResult{std::move(req), ""};
}

std::optional<size_t> RequestReader::Utf8Length(std::string_view text) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++chars) {
    const auto c = static_cast<unsigned char>(text[i]);
    int more = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      more = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3, cp = c & 0x07;
    } else {
      return std::nullopt;
    }
    // The following bytes must lie inside the text: a lone 0xC3 has more = 1, and 0 + 1 >= 1
    // refuses it.
    if (i + static_cast<size_t>(more) >= text.size()) return std::nullopt;
    for (int k = 1; k <= more; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return std::nullopt;
      // Each following byte adds six bits: 0xC3 0xA9 starts with cp = 3 and gives (3 << 6) | 0x29
      // = 0xE9, one character.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by the number of following bytes; 0xC0 0x80 decodes to 0, below 0x80, and is refused
    // as overlong.
    static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += static_cast<size_t>(more) + 1;
  }
  return chars;
}

}  // namespace velorim::gameserver
