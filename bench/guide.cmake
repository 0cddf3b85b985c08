carrom_bench(guide carrom_physics)
