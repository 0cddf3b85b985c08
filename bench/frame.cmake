carrom_bench(frame carrom_table_view carrom_platform_window)
target_compile_definitions(bench_frame PRIVATE CARROM_SHADER_DIR="${PROJECT_SOURCE_DIR}/shaders")
