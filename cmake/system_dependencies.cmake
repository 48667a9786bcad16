# Everything the build takes from a Debian 12 system, checked at configure
# time, one place for the lot. The packages are those of PACKAGES in
# scripts/install-deps.sh. (dpkg -S FILE names the package of a file.)
include(${CMAKE_CURRENT_LIST_DIR}/system_checks.cmake)

# Fonts and character data read by the data builders (tools/fontgen, tools/hanjagen).
set(BOM_UNIFONT_HEX /usr/share/unifont/unifont.hex)
set(BOM_BAEKMUK_GULIM /usr/share/fonts/X11/75dpi/gulim16.pcf.gz)
set(BOM_CONSOLE_FONT_DIR /usr/share/consolefonts)
set(BOM_CONSOLE_FONTS Lat15-VGA16.psf.gz Lat15-Terminus16.psf.gz Lat15-Fixed16.psf.gz)
set(BOM_UNIHAN_DIR /usr/share/unicode)
set(BOM_UNIHAN_PARTS Readings IRGSources)
set(BOM_HANJA_TXT /usr/share/libhangul/hanja/hanja.txt)
# A real Korean document the scenario tests edit.
set(BOM_KOREAN_FAQ /usr/share/doc/debian/FAQ/debian-faq.ko.txt.gz)

bom_require_system_file(${BOM_UNIFONT_HEX} unifont)
bom_require_system_file(${BOM_BAEKMUK_GULIM} xfonts-baekmuk)
foreach(font ${BOM_CONSOLE_FONTS})
  bom_require_system_file(${BOM_CONSOLE_FONT_DIR}/${font} console-setup-linux)
endforeach()
foreach(part ${BOM_UNIHAN_PARTS})
  bom_require_system_file(${BOM_UNIHAN_DIR}/Unihan_${part}.txt.bz2 unicode-data)
endforeach()
bom_require_system_file(${BOM_HANJA_TXT} libhangul-data)
bom_require_system_file(${BOM_KOREAN_FAQ} debian-faq-ko)

# Programs the build runs.
bom_require_program(BOM_BZIP2 bzip2 bzip2)
bom_require_program(BOM_GZIP gzip gzip)
# Programs the packaging tests run: cpack's dpkg-shlibdeps, dpkg-deb, the
# desktop entry's and man pages' checkers.
bom_require_program(BOM_DPKG_SHLIBDEPS dpkg-shlibdeps dpkg-dev)
bom_require_program(BOM_DPKG_DEB dpkg-deb dpkg)
bom_require_program(BOM_DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils)
bom_require_program(BOM_GROFF groff groff-base)
bom_require_program(BOM_MAN man man-db)

# Libraries.
bom_require_package(PkgConfig pkg-config)
bom_require_package(GTest "libgtest-dev and libgmock-dev")
bom_require_package(ZLIB zlib1g-dev)
bom_require_package(PNG libpng-dev)
bom_require_pkg_module(sdl2 libsdl2-dev)
bom_require_pkg_module(x11 libx11-dev)
bom_require_pkg_module(libpng libpng-dev)
bom_require_pkg_module(libhangul libhangul-dev)
# Printing to PDF and to CUPS queues.
bom_require_pkg_module(cairo libcairo2-dev)
bom_require_pkg_module(cairo-pdf libcairo2-dev)
bom_require_pkg_module(cairo-ft libcairo2-dev)
bom_require_pkg_module(fontconfig libfontconfig-dev)
bom_require_system_file(/usr/include/cups/cups.h libcups2-dev)
# The Korean font of PDF text, found through fontconfig at run time.
bom_require_system_file(/usr/share/fonts/truetype/nanum/NanumGothicCoding.ttf fonts-nanum)
# The print tests read PDFs with poppler's tools and run a scheduler of their own.
bom_require_program(BOM_PDFTOTEXT pdftotext poppler-utils)
bom_require_program(BOM_CUPSD cupsd cups-daemon)
if(BOM_BENCH)
  bom_require_package(benchmark libbenchmark-dev)
endif()
