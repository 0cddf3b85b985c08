carrom_bench(art carrom_art)
