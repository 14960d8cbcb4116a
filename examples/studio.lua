-- An option file for the sample scene; docs/lua-node-types.md walks through it.

-- Every camera chunk gains the focal length; with -animTakeOptions=3 its curve is listed too.
ExtendedNode { _type = "camera", _anim = true, focalLength = "float" }

-- A transform that has both attributes is written as a HAND instead of a BONE.
InheritedNode { _type = "transform", _header = "HAND", fingers = "int", holds = "message" }

-- The exporter has no chunk for IK solvers, so they get one.
NewNode { _type = "kIkSolver", _header = "SOLVER", maxIterations = "int", tolerance = "float" }

[mel]
print("studio.lua is loaded\n");
[/mel]
