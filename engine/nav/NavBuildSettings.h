#pragma once
// How a navigation mesh is built and searched: voxel sizes, the agent it is cut for, query limits.
// Defaults suit a small island world (about 100 x 100 units) walked by agents of radius 0.5.

#include "engine/core/Math.h"

namespace engine {

struct NavBuildSettings {
  // Voxels.
  float cellSize = 0.25f;    // horizontal voxel size, world units [Limit: > 0]
  float cellHeight = 0.1f;   // vertical voxel size, world units [Limit: > 0]

  // The agent the mesh is cut for.
  float agentRadius = 0.5f;  // world units; the mesh keeps this far from edges and walls [Limit: >= 0]
  float agentHeight = 2.f;   // world units; lower overhangs are not walkable [Limit: > 0]
  float maxClimb = 0.4f;     // highest step walked up or down, world units [Limit: >= 0]
  float maxSlope = 45.f;     // steepest walkable ground, degrees [Limit: 0..90]

  // Regions and polygons.
  float minRegionArea = 1.f;     // isolated walkable patches smaller than this are dropped, square world units
  float mergeRegionArea = 10.f;  // regions smaller than this merge into neighbours, square world units
  float maxEdgeLength = 12.f;    // longest polygon edge along the border, world units (0: no limit)
  float maxEdgeError = 1.3f;     // how far a simplified border may stray from the voxels, in cells
  float detailSampleDistance = 1.5f;  // spacing of height samples on polygons, world units (one cell at least)
  float detailMaxError = 0.1f;        // how far the detail mesh may stray from the voxels, world units

  // Queries on the built mesh.
  Vec3 endpointSearch{2.f, 4.f, 2.f};  // half size of the box searched for a path's start and goal, world units
  int maxSearchNodes = 2048;           // A* nodes per path search [Limit: 1..65535]
  int maxPathPolygons = 512;           // polygons in one path corridor [Limit: >= 1]
};

}  // namespace engine
