set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Fights replay exactly only while no multiply-add is fused.
set(COMPILE_FLAGS -ffp-contract=off -fPIC -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

if(QUORVANE_SANITIZE)
  set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND COMPILE_FLAGS ${SANITIZERS} -g1 -fdebug-prefix-map=${CMAKE_BINARY_DIR}=. -D_GLIBCXX_ASSERTIONS)
  set(ALWAYS_OPTIMISED -O1)
  # Shared layers: an edit relinks one library, not every test. Self-registering code must stay linked.
  set(LAYER_KIND SHARED)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  add_link_options(${SANITIZERS} LINKER:--no-as-needed,-Bsymbolic-functions)
elseif(QUORVANE_FUZZ)
  # Coverage for the fuzzers' guidance; only their drivers link the fuzzer's own main.
  set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND COMPILE_FLAGS ${SANITIZERS} -fsanitize=fuzzer-no-link -O1 -g1 -D_GLIBCXX_ASSERTIONS)
  add_link_options(${SANITIZERS})
else()
  list(APPEND COMPILE_FLAGS -O2)
  set(LAYER_KIND OBJECT)
endif()
add_compile_options(${COMPILE_FLAGS})

# A header that changes while a compile runs must not be stored under its new text: ccache's own check of the
# include files' times stays on. The namespace leaves behind entries stored before that check was.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_NAMESPACE=quorvane-timed ${CCACHE})
endif()

# CMake's own precompiled headers embed the checkout's path, which defeats a cache shared between checkouts.
# These carry a checksum of their text and flags for ccache to hash instead.
function(use_precompiled_header target name)
  set(header ${CMAKE_SOURCE_DIR}/cmake/${name}.hpp)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-include ${header}")
    return()
  endif()
  set(output ${CMAKE_BINARY_DIR}/${name}.pch)
  if(NOT TARGET ${name}_pch)
    set(inputs ${header} ${CMAKE_SOURCE_DIR}/cmake/standard.hpp)
    add_custom_command(OUTPUT ${output} DEPENDS ${inputs}
      COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${COMPILE_FLAGS} -fpch-instantiate-templates
              -Xclang -fno-pch-timestamp -x c++-header ${header} -o ${output}
      COMMAND cat ${inputs} > ${output}.sum)
    add_custom_target(${name}_pch DEPENDS ${output})
  endif()
  add_dependencies(${target} ${name}_pch)
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${output}")
endfunction()
