carrom_bench(sfx carrom_game)
