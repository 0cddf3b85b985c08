carrom_bench(frame carrom_app)
