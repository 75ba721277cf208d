# Where an installation puts what we ship, relative to its prefix. The component module, the
# libraries it shares with the programs and the language modules (in the OCX folder below it)
# lie together in one folder, which SharedPath names.
set(ORVO_INSTALL_BIN_DIR bin)
set(ORVO_INSTALL_MODULE_DIR lib/orvo)
set(ORVO_INSTALL_LANGUAGE_MODULE_DIR ${ORVO_INSTALL_MODULE_DIR}/OCX)
set(ORVO_INSTALL_DATA_DIR share/orvo)
set(ORVO_INSTALL_DOC_DIR share/doc/orvo)
set(ORVO_INSTALL_MAN_DIR share/man/man1)

# The build tree holds its own share folder beside its bin folder, laid out as an installation's,
# so a program finds its data the same way wherever it runs: in ../share/orvo from its own
# folder. The samples are the source tree's, linked in; the panel's translations are written
# into ORVO_BUILD_TRANSLATIONS_DIR as *.qm and installed from there.
set(ORVO_BUILD_DATA_DIR ${CMAKE_BINARY_DIR}/share/orvo)
set(ORVO_BUILD_TRANSLATIONS_DIR ${ORVO_BUILD_DATA_DIR}/translations)
file(MAKE_DIRECTORY ${ORVO_BUILD_DATA_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/samples ${ORVO_BUILD_DATA_DIR}/samples SYMBOLIC)
