# The Debian package, made with `cpack -G DEB` in the build folder. Installing it registers the
# component in the system's settings store; removing it takes the registration away again.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Orvo)
set(CPACK_PACKAGE_CONTACT "Orvo developers <devel@orvo.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "viewer for the diagnostic buffer of a controller module
An embeddable visual control that lists the entries of a controller module's diagnostic
buffer, shows their details as text or raw hex fields, sorts them, shifts their times by the
controller/local time difference, saves the buffer as a text file and asks the host for help
on an event, in seven languages. With the host panel orvo-panel, the command-line tool
orvo-diag, and orvo-regsvr and orvo-settings for the settings store.")

# The libraries our programs link come from dpkg-shlibdeps (our own in lib/orvo are found there);
# what they load by name at run time is named here: Qt's platform plugins and the fonts the
# control's texts are shown in (Latin scripts, and Japanese and Chinese).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps runs in the package's staging folder, so the folder is named relative to it.
string(REGEX REPLACE "^/" "" staged_prefix ${CPACK_PACKAGING_INSTALL_PREFIX})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${staged_prefix}/${ORVO_INSTALL_MODULE_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, fonts-noto-cjk")
if(TARGET orvo-panel)
  # Qt's own dialogs speak the panel's language with Qt's translations.
  string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, ")
endif()

# The maintainer scripts register in the system's store, whatever the caller's environment names.
set(ORVO_SYSTEM_SETTINGS_PARENT /var/lib/orvo)
set(ORVO_SYSTEM_SETTINGS_DIR ${ORVO_SYSTEM_SETTINGS_PARENT}/settings)
set(ORVO_PACKAGE_MODULE_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/${ORVO_INSTALL_MODULE_DIR})
set(ORVO_LNAV_FORMAT ${CPACK_PACKAGING_INSTALL_PREFIX}/${ORVO_INSTALL_DATA_DIR}/lnav/orvo_diag_ndjson.json)
set(ORVO_LNAV_FORMAT_LINK /etc/lnav/formats/installed/orvo_diag_ndjson.json)
set(maintainer_scripts)
foreach(script postinst prerm postrm)
  configure_file(debian/${script}.in ${CMAKE_CURRENT_BINARY_DIR}/debian/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  list(APPEND maintainer_scripts ${CMAKE_CURRENT_BINARY_DIR}/debian/${script})
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${maintainer_scripts})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
