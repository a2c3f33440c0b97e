# `cpack` (make package) turns the install rules into a Debian package:
# rinkdesk_<version>_<arch>.deb, its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rinkdesk)
set(CPACK_PACKAGE_VENDOR "Rink Desk developers")
set(CPACK_PACKAGE_CONTACT "Rink Desk maintainers <maintainers@rinkdesk.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "general manager's desk of a fantasy ice-hockey league")
# The summary above is the first line of the package's description; this is the rest.
set(CPACK_PACKAGE_DESCRIPTION
    "Rink Desk is the editor a general manager uses on his copy of a fantasy
ice-hockey league: browse the conferences, divisions and teams, read a team's
finances and any player's card, set the game roster under the league's waiver
rules, set the lines by hand or automatically, and send them to the
commissioner in a password-protected lines file.
.
The package also carries rinkdesk-sample-league, which writes a complete league
of invented teams and players; the first start puts one in the user's folder.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin at run time, so no library dependency names it:
# Debian 12 ships the X11 one (libqxcb.so) in libqt6gui6, and an install
# without recommends must still start. Wayland's plugin and the desktop's own
# file dialogs (through the portal, or GTK's) are welcome where they exist.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6gui6 (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-xdgdesktopportal-platformtheme | qt6-gtk-platformtheme")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
