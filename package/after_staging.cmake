# Run by cpack once its staging install is done, before it packs the staged files.

# The list of files of the staging install names only the staging folder.
file(REMOVE "${CPACK_LANTERNOVA_MANIFEST}")
if(EXISTS "${CPACK_LANTERNOVA_MANIFEST}.kept")
    file(RENAME "${CPACK_LANTERNOVA_MANIFEST}.kept" "${CPACK_LANTERNOVA_MANIFEST}")
endif()

# The stripped programs still name the compiler and linker that made them.
file(GLOB_RECURSE binaries LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*"
     "${CPACK_TEMPORARY_DIRECTORY}/usr/lib/*.so")
foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${CPACK_LANTERNOVA_OBJCOPY}" --remove-section=.comment "${binary}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
