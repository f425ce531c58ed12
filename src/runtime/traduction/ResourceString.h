#pragma once
// Resource strings: texts declared in code with a name, an identifier unique within their
// module and a built-in French text. Loading one goes through the translation dictionary, so
// that the current language's module can replace the text.
//
//   ORV_RESOURCESTRING(ChangementDeLangue_RS_LocaleModuleDeRessources, 64900, "Langue")
//   ...
//   QString texte = LoadResString(ChangementDeLangue_RS_LocaleModuleDeRessources);
//
// A module initialiser declares its resource strings with
// TModulesProcessus::DeclarerResourceStrings({&A, &B}); their map is what the dictionary reads
// to bind identifiers to names.

#include <QString>

#include <cstdint>

namespace orv {

struct TResourceString
{
    const char* Nom;        // unit name, "_RS_", short name
    int32_t Identifiant;    // unique within the module
    const char16_t* Texte;  // built-in text
    QString TexteIntegre() const { return QString::fromUtf16(Texte); }
};

#define ORV_RESOURCESTRING(Nom, Identifiant, Texte) \
    inline constexpr ::orv::TResourceString Nom{#Nom, Identifiant, u"" Texte};

// The text of a resource string of the program module, in the current language.
QString LoadResString(const TResourceString& AChaine);

} // namespace orv
