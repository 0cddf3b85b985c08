carrom_bench(match carrom_game)
