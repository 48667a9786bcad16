#pragma once
// A small wrapper over glibc iconv for checking our conversions against it.

#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>

namespace bom::test {

class IconvCodec {
 public:
  IconvCodec(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~IconvCodec() {
    if (ok()) iconv_close(cd_);
  }
  IconvCodec(const IconvCodec&) = delete;
  IconvCodec& operator=(const IconvCodec&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole input converted, or nothing when iconv rejects any of it.
  std::optional<std::string> convert(const std::string& input) const {
    std::string output(input.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    char* out = output.data();
    std::size_t in_left = input.size(), out_left = output.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1) || in_left != 0)
      return std::nullopt;
    output.resize(output.size() - out_left);
    return output;
  }

  // One two-byte code (first byte high) to one two-byte code.
  std::optional<std::uint16_t> convert_code(std::uint16_t code) const {
    auto out = convert(std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)});
    if (!out || out->size() != 2) return std::nullopt;
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>((*out)[0]) << 8) | static_cast<std::uint8_t>((*out)[1]));
  }

 private:
  iconv_t cd_;
};

}  // namespace bom::test
