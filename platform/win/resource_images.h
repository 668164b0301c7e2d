// The pictures the component carries, drawn procedurally in one shared
// 256-colour palette.
#pragma once

#include "win/resource_builder.h"

namespace qlx::win::build {

// The maker's logo: a vortex disc over a row of shed vortices, 128 x 147.
IndexedImage DrawLogo();
// The device: a transmitter head with display on a flanged pipe, 128 x 189.
IndexedImage DrawDevicePicture();
// The vortex disc at 16 x 16, transparent around it.
IndexedImage DrawDeviceIcon();

}  // namespace qlx::win::build
