/*
 * Adds particle emitters and fields to a scene and wires them to a particle node, asking for the
 * next element of the particles' array each time so that several can share one node.
 */
#include <host/Dynamics.h>

namespace host
{

Node& AddEmitter(const std::string& name, Node& particles, Node* parent)
{
    Node& emitter = AddNode("pointEmitter", name, parent);
    Connect(emitter["output[0]"], NextElement(particles["newParticles"]));
    return emitter;
}

void EmitFrom(Node& emitter, Node& mesh)
{
    constexpr int kSurface = 2;
    Node& connector = AddNode("geoConnector", emitter.Name() + "Connector");
    Connect(mesh["outMesh"], connector["localGeometry"]);
    // The mesh reaches the emitter only through the connector, which takes the shape in and hands
    // positions on.
    Connect(connector["ownerPositions"], emitter["ownerPosData"]);
    emitter.Set("emitterType", kSurface);
}

Node& AddField(const std::string& type, const std::string& name, Node& particles, Node* parent)
{
    Node& field = AddNode(type, name, parent);
    // Fields are wired both ways: particle state goes in and force comes back.
    Connect(particles["fieldData"], field["inputData[0]"]);
    Connect(field["outputForce[0]"], NextElement(particles["inputForce"]));
    return field;
}

} // namespace host
