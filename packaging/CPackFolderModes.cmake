# Run by cpack on its staging folder before it packs it: the folders that the install made there
# with the mode of cpack's umask get the usual one. The files' modes are install()'s own.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}" DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
