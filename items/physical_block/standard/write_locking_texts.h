// The label and help of the write locking, which the write-locking menus of
// the physical block and of the host's entry menus repeat word for word.
#pragma once

#include "items/rules/block_parameter_texts.h"

inline constexpr ItemTexts kWriteLockingTexts = {
    .label = "Write Locking"
             "  |de|Schreibverriegelung"
             "  |fr|Verrouillage de sécurité"
             "  |it|Chiusura di sicurezza"
             "  |es|Cierre de seguridad",
    .help = "Storage location for a password used by the host software to check   if the device parameters are accessible."
            "  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte."
            "  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits d'accès."
            "  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso."
            "  |es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. "};
