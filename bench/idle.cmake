carrom_bench(idle carrom_app)
