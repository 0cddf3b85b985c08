carrom_bench(sim carrom_physics)
