# Read by cpack before its staging install: the list of files of a real install is put aside until that is done.
# A list put aside by a cpack that failed is the one to keep.
if(EXISTS "${CPACK_LANTERNOVA_MANIFEST}" AND NOT EXISTS "${CPACK_LANTERNOVA_MANIFEST}.kept")
    file(RENAME "${CPACK_LANTERNOVA_MANIFEST}" "${CPACK_LANTERNOVA_MANIFEST}.kept")
endif()
