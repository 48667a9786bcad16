#pragma once
// The line the program prints when it starts and when it ends.
namespace bom {

inline constexpr const char* BANNER = "DerIvi Zuderu BOM Version 1.2-vexo";

}  // namespace bom
