# Run by cpack on the packages it has made: cpack gives the members of a package's ar archive
# (debian-binary, control.tar.gz, data.tar.gz) the mode of its umask; dpkg-deb gives them 0644,
# whatever the umask, and so does this.
foreach(Package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND "${CPACK_ZAHLSUMME_PYTHON3}" -c [[
import sys
with open(sys.argv[1], "r+b") as file:
    archive = bytearray(file.read())
    assert archive.startswith(b"!<arch>\n"), "no ar archive"
    header = 8
    while header < len(archive):
        size = int(archive[header + 48:header + 58])
        archive[header + 40:header + 48] = b"100644  "
        header += 60 + size + size % 2
    file.seek(0)
    file.write(archive)
]] "${Package}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
