-- Second process: the saved session opened again. Prints the values Ardour brought back, saves a second
-- snapshot "resaved" before anything changes, then bounces every track through its plug-in ("bounce with
-- processing", the plug-in as the end point) over its region.

start_dummy_engine()
if load_session(session_dir, "session") == nil then fail("reload session", "load_session gave nil") end

for route in Session:get_tracks():iter() do
  local processor = route:nth_plugin(0)
  if processor:isnil() then fail("reload session", "track " .. route:name() .. " lost its plug-in") end
  print_values("reloaded", route, processor)
  processor = nil
end
Session:save_state("resaved", false, false, false, false, false)
report("resaved")

for route in Session:get_tracks():iter() do
  local track = route:to_track()
  local processor = route:nth_plugin(0)
  local region = nil
  for r in track:playlist():region_list():iter() do region = r:to_audioregion() end
  if region == nil then fail("bounce", "track " .. route:name() .. " has no region") end
  -- Region fades would shape the first and last samples.
  region:set_fade_in_active(false)
  region:set_fade_out_active(false)
  local start = region:position():samples()
  local length = region:length():samples()
  local bounced = track:bounce_range(start, start + length, ARDOUR.InterThreadInfo(), processor, true,
                                     "bounce-" .. route:name())
  if bounced:isnil() then fail("bounce", "Ardour bounced nothing on " .. route:name()) end
  local audio = bounced:to_audioregion()
  for c = 0, audio:n_channels() - 1 do
    report(string.format("bounced|%s|%d|%s", route:name(), c, audio:source(c):to_filesource():path()))
  end
  audio = nil bounced = nil region = nil processor = nil track = nil
end
collectgarbage()
close_session()
