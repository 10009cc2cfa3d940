-- Shared by the session scripts. The test puts `tracks` (name, inputs, outputs, parameter settings),
-- `session_dir` and `results_file` in front of this file. Results are lines of fields separated by "|",
-- written to `results_file`, which the test reads; a failure reports "FAILED|step|reason" and stops the
-- script. Ardour's own threads print into standard output at any moment, even between a line and its
-- end, so the results have a file of their own; they are echoed to the output to be read in the log.

local results = io.open(results_file, "w")

function report(line)
  results:write(line, "\n")
  results:flush()
  print(line)
end

function fail(step, reason)
  report("FAILED|" .. step .. "|" .. reason)
  error(step .. ": " .. reason)
end

-- Ardour's parameter index of the plug-in parameter titled `label`.
function parameter_index(plugin, label)
  for i = 0, plugin:parameter_count() - 1 do
    if plugin:parameter_label(i) == label then return i end
  end
  return nil
end

-- Every parameter as Ardour hands it back, with all the digits a double holds.
function print_values(kind, route, processor)
  local plugin = processor:to_insert():plugin(0)
  for i = 0, plugin:parameter_count() - 1 do
    report(string.format("%s|%s|%s|%.17g", kind, route:name(), plugin:parameter_label(i),
                         ARDOUR.LuaAPI.get_processor_param(processor, i, true)))
  end
end

function start_dummy_engine()
  if not AudioEngine:set_backend("None (Dummy)", "", "") then fail("start engine", "no dummy audio back end") end
end

-- Waits until `done()` holds, checking every 10 ms: a loaded machine may take long, but only a stuck
-- Ardour takes `seconds` of sleeps (the sleeps alone; the time spent in `done` comes on top).
function wait_until(step, seconds, done)
  local slept = 0
  while not done() do
    if slept >= seconds * 1000 then fail(step, "still waiting after " .. seconds .. " s") end
    ARDOUR.LuaAPI.usleep(10000)
    slept = slept + 10
  end
end
