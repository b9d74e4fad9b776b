#pragma once

#include "core/data/ExperimentRecord.h"

namespace quendral::generator {

/// What the physical model of a bundled record used: the values an analysis
/// of the record should recover. Fields that do not apply to a record's
/// experiment stay 0 (false).
struct ModelFacts {
    /// Time between two samples (s).
    double sampleInterval = 0.0;
    /// Uniform motion: the ball's constant velocity (m/s).
    double velocity = 0.0;
    /// Motions with constant acceleration (linear motion, free fall, energy
    /// and Newton records): d²s/dt² of the displacement the CCD reads (m/s²),
    /// i.e. what 2·c2 of a parabola fit should give. For air-dragged falls,
    /// the acceleration at rest.
    double acceleration = 0.0;
    /// Free fall and pendulum: the gravitational acceleration of the model (m/s²).
    double gravity = 0.0;
    /// Pendulum: the small-angle period 2π·√(L/g) of the model (s).
    double pendulumPeriod = 0.0;
    /// Collision: record time of the impact (s).
    double impactTime = 0.0;
    /// Collision: true when the balls bounce off each other (restitution
    /// close to 1), false when they stay together or nearly so.
    bool elastic = false;
    /// Collision: the system momentum just before and just after the impact (kg·m/s).
    double momentumBefore = 0.0;
    double momentumAfter = 0.0;
    /// Newton: whether the ball's acceleration down the rail lies within 10 %
    /// of g·sin θ (with g = 9.8 m/s²).
    bool newtonVerified = false;
    /// Energy: the ball's kinetic energy at the last sample (J), with the
    /// mass the file states.
    double finalKineticEnergy = 0.0;
};

/// One bundled experiment: the record as the rig wrote it (header texts in
/// GBK, parameters in the file's units, sample times and raw displacements;
/// the derived series are left empty) and what its model used.
struct BundledExperiment {
    ExperimentRecord record;
    ModelFacts model;
};

/// The bundled experiment of `slot` (0 … kSlotCount − 1). Deterministic: every
/// call, on every build, gives the same record.
BundledExperiment MakeBundledExperiment(int slot);

} // namespace quendral::generator
