carrom_bench(hud carrom_app)
