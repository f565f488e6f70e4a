# Cross-builds for s390x, a big-endian machine, with Debian's
# g++-s390x-linux-gnu; the tests run under qemu-user (qemu-s390x).
#   cmake --preset s390x
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(RUNEIO_QEMU qemu-s390x qemu-s390x-static)
if(RUNEIO_QEMU)
	set(CMAKE_CROSSCOMPILING_EMULATOR ${RUNEIO_QEMU} -L /usr/${triple})
endif()
