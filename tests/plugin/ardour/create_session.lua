-- First process: a new session with one track per entry of `tracks`, the plug-in on each with its settings,
-- a short take recorded on every track so that Ardour writes its own sources and regions, then saved.

start_dummy_engine()
if create_session(session_dir, "session", 48000) == nil then fail("create session", "create_session gave nil") end

for info in ARDOUR.LuaAPI.list_plugins():iter() do
  if info.type == ARDOUR.PluginType.VST3 then
    report(string.format("listed|%s|%s|%s|%s|%d|%d", info.name, info.unique_id, info.creator, info.category,
                         info.n_inputs:n_audio(), info.n_outputs:n_audio()))
  end
end

for _, t in ipairs(tracks) do
  local route = Session:new_audio_track(t.inputs, t.outputs, nil, 1, t.name, ARDOUR.PresentationInfo.max_order,
                                        ARDOUR.TrackMode.Normal, true):front()
  local processor = ARDOUR.LuaAPI.new_plugin(Session, "VorlixBrindlemoss", ARDOUR.PluginType.VST3, "")
  -- Ardour 7.3 crashes when a nil plug-in is added to a route.
  if processor:isnil() then fail("add plug-in", "Ardour's plug-in manager does not list VorlixBrindlemoss") end
  if route:add_processor_by_index(processor, 0, nil, true) ~= 0 then
    fail("add plug-in", "track " .. t.name .. " refused the plug-in")
  end
  local insert = processor:to_insert()
  report(string.format("placed|%s|%d|%d|%d", t.name, insert:input_streams():n_audio(),
                       insert:output_streams():n_audio(), processor:signal_latency()))
  local plugin = insert:plugin(0)
  for _, setting in ipairs(t.settings) do
    local index = parameter_index(plugin, setting[1])
    if index == nil then fail("set parameters", "Ardour shows no parameter " .. setting[1]) end
    if not ARDOUR.LuaAPI.set_processor_param(processor, index, setting[2]) then
      fail("set parameters", "Ardour refused " .. setting[1] .. " on " .. t.name)
    end
  end
  print_values("set", route, processor)
  route:rec_enable_control():set_value(1, PBD.GroupControlDisposition.NoGroup)
  route = nil processor = nil insert = nil plugin = nil
end

-- The take is measured in session time, not in waiting time: under load the transport may start late
-- and the stop may take a while to write the takes.
Session:maybe_enable_record(false)
Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
wait_until("record", 60, function()
  return Session:actively_recording() and Session:transport_sample() >= 0.3 * 48000
end)
Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
wait_until("stop", 60, function() return not Session:transport_rolling() end)
Session:disable_record(false, false)
wait_until("keep the takes", 60, function()
  for route in Session:get_tracks():iter() do
    if route:to_track():playlist():region_list():size() == 0 then return false end
  end
  return true
end)

for route in Session:get_tracks():iter() do
  local track = route:to_track()
  -- A track left armed would monitor its input when the session is opened again.
  track:rec_enable_control():set_value(0, PBD.GroupControlDisposition.NoGroup)
  for region in track:playlist():region_list():iter() do
    local audio = region:to_audioregion()
    for c = 0, audio:n_channels() - 1 do
      report(string.format("take|%s|%d|%s", route:name(), c, audio:source(c):to_filesource():path()))
    end
    audio = nil
  end
  track = nil
end
Session:save_state("", false, false, false, false, false)
report("saved")
-- Ardour 7.3 frees session objects under a script that still holds them.
collectgarbage()
close_session()
