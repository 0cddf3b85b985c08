carrom_bench(planner carrom_physics)
