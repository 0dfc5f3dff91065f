# Warnings stay on for everything we build; sanitizers when asked for.
function(tovra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TOVRA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${TOVRA_SANITIZE}
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${TOVRA_SANITIZE})
  endif()
endfunction()
