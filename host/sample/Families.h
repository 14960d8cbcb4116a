#pragma once

// The parts of the sample scene, built in this order. A part finds the nodes of an earlier one with `GetNode`.

namespace host::sample
{

/// The transform "stage", under which the other parts stand.
void AddTransforms();
/// The mesh "bodyShape", the instanced mesh "crateShape", curves, surfaces, a lattice and cameras.
void AddGeometry();
/// A leg of the joints "rigHip", "rigKnee" and "rigAnkle" with an IK chain, and a constraint of every kind.
void AddRig();
/// The blend shape "breath" and the skin "bodySkin" on the body, and every other kind of deformer on two grids.
void AddDeformers();
/// The particles "snowShape", an emitter, and a field of every kind.
void AddDynamics();
/// Every kind of material and texture; "bodyShape" gets two material groups and a texture bound to a uv set.
void AddShading();
/// Every kind of light and volume primitive.
void AddLights();
/// A prop in the namespace "hero", as a referenced file brings it, with dynamic attributes of many types.
void AddReference();
/// A set, a display layer and a render layer.
void AddCollections();

} // namespace host::sample
