# Run at every build (cmake -DMODEL_DIR=... -P): no source of the battle model includes a
# header of a layer built on top of it.
file(GLOB model_files ${MODEL_DIR}/*.h ${MODEL_DIR}/*.cpp)
foreach(file ${model_files})
  file(STRINGS ${file} above_includes
       REGEX "#include \"game/(battle/flow|battle/view|economy|tutorial|ui|flow|core/ui)/")
  if(above_includes)
    message(FATAL_ERROR "${file} includes a header from above the battle model: ${above_includes}")
  endif()
endforeach()
