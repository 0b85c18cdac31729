# The fuzz targets of the parsers, shared by fuzz/ (one libFuzzer binary
# each) and tests/fuzz/ (the corpus replay). Target <name> is the source
# fuzz/fuzz_<name>.cpp with its seed corpus in fuzz/corpus/<name>/.
#
#   config   config asset files (several files separated by NUL bytes)
#   prefs    the preferences file
#   script   input scripts of headless runs
#   cmdline  the paintduel command line (arguments separated by NUL bytes)
#   layout   scene layout files
#   keycode  key names
#   png      PNG files loaded as textures (chunk layout check, decoding on first use)
#   synth_song  synth song files (content/audio/*.json)
#   remote_config  the SDK stand-in's settings files (content/sdk.json, --remote-config)
#   remote_bool    remote values read as booleans
#   override       the "overrideTestGroup" preference
#   translations  the translation table (content/translations.csv): format check and build
#
# To add a parser: write fuzz/fuzz_<name>.cpp, seed fuzz/corpus/<name>/, and
# add the name here.
set(PD_FUZZ_TARGETS config prefs script cmdline layout keycode png synth_song remote_config remote_bool override
    translations)
set(PD_FUZZ_LIBS pd_paintduel_app pd_game pd_engine)
