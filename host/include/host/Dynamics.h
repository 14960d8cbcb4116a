#pragma once

// Builds what feeds and moves particles. Nothing is simulated.

#include <host/Builder.h>

namespace host
{

Node& AddEmitter(const std::string& name, Node& particles, Node* parent = nullptr);
/// Makes the emitter emit from the surface of a mesh, through a new "geoConnector".
void EmitFrom(Node& emitter, Node& mesh);

/// A field of a type such as "airField" that acts on the particles.
Node& AddField(const std::string& type, const std::string& name, Node& particles, Node* parent = nullptr);

} // namespace host
