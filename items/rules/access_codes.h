// The two codes the device description leaves to its implementer: the
// service access code, which opens ACCESS SERVICE and which the write actions
// of the transfer lists put into HMIACCESSCODE, and the factory value of the
// customer's private code.  Every user of either code takes it from here.
#pragma once

// A four-digit decimal number, compared as an integer or as a double.
constexpr int kServiceAccessCode = 6273;

// A two-digit decimal number, the default of HMIPRIVATECODE and
// HMIPRIVATECODE_LOCAL, handed to the library as a double.
constexpr double kPrivateCodeFactoryValue = 47.0;
