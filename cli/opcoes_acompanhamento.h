#pragma once

// The options of --follow, by long name, for the option table and the
// batch, which refuses them.

inline constexpr const char *OpcaoAcompanhar = "follow";
inline constexpr const char *OpcaoRig = "rig";
inline constexpr const char *OpcaoRotor = "rotator";
inline constexpr const char *OpcaoSatelite = "satellite";
inline constexpr const char *OpcaoCiclo = "cycle";
inline constexpr const char *OpcaoPassoDoRotor = "rotator-step";
inline constexpr const char *OpcaoAlemDoZenite = "overhead";
inline constexpr const char *OpcaoVelocidade = "speed";
