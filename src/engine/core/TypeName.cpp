/*
 * Turns a type_info into readable text: the full name is demangled and re-separated with dots, and
 * the short name is cut from that same result.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& t) {
  int status = 0;
  // The demangler returns a malloc'ed buffer, hence std::free as deleter; on failure the raw name
  // from type_info is used.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  std::string s = (status == 0 && d) ? std::string(d.get()) : std::string(t.name());
  // Only the outer name is converted; template arguments keep their own spelling.
  std::string out;
  int depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (depth == 0 && c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
      out += '.';
      ++i;
      continue;
    }
    out += c;
  }
  return out;
}

std::string ShortTypeName(const std::type_info& t) {
  std::string full = FullTypeName(t);
  // Last '.'-separated segment outside template brackets.
  int depth = 0;
  size_t cut = std::string::npos;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full[i] == '.') cut = i;
  }
  // For engine.Event<a::b> the cut is at 6, giving Event<a::b>.
  return cut == std::string::npos ? full : full.substr(cut + 1);
}

}  // namespace engine
