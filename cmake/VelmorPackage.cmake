# The Debian package: cpack -G DEB in the build folder makes velmor_VERSION_ARCH.deb with the
# programs, the data, the help pages, the manual pages, the desktop entry, the icons and the
# game-file types under /usr. The libraries it needs come from dpkg-shlibdeps; the Qt plugins
# and fonts it loads at run time are named here. The desktop's menu, file types and icon cache
# are brought up to date by Debian's own triggers, so the package has no scripts of its own.
set(CPACK_PACKAGE_NAME velmor)
set(CPACK_PACKAGE_VENDOR "Velmor")
set(CPACK_PACKAGE_CONTACT "Velmor developers <velmor@users.noreply.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess program with its own engine")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Play chess against the built-in engine with either colour, watch it play itself, play a "
    "friend on the same board, or let it analyse. Games are read and written as PGN, FEN, EPD "
    "and the program's own format. Includes velmor-cli and the UCI engine velmor-uci.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG icon loader is a plugin, which no linker sees;
# the tool buttons' symbols are drawn with DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-dejavu-core")
# The toolkit's own dialogs speak the user's language with its translations installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, shared-mime-info, desktop-file-utils, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "polyglot, stockfish")
set(CPACK_GENERATOR DEB)
include(CPack)
