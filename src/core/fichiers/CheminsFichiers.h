#pragma once
// The program's folders, suffixed and versioned file names, file copies, and the companion
// files a base keeps beside itself:
//
//   /b/cours.orv
//   /b/cours/UTILISATEURS/01_0000002A.util   FichierUtilisateur("/b/cours.orv", 1, 42)
//   /b/cours/UTILISATEURS/01_0000002A.imp    FichierImpressionUtilisateur(…)
//   /b/cours/ICAL/ExportAutoIcal.xml         FichierExportAutoIcal(…)

#include "core/objet/TypeVersion.h"

#include <QString>

#include <cstdint>

namespace orv {

// The executable's folder, expanded, with its final "/"; computed once.
QString RepertoireApplication();
// The system's temporary folder with its final "/".
QString RepertoireTemporaire();

// "/b/cours.orv" + "_copie" → "/b/cours_copie.orv"; a suffix empty after trimming changes
// nothing; a bare name is expanded against the current folder.
QString AjouterSuffixeNomFichier(const QString& ASuffixe, const QString& AChemin);
// The suffix "_V_" and the first three version numbers joined by "_".
QString AjouterVersionNomFichier(const TypeVersion& AVersion, const QString& AChemin);
// Copies a file; an existing target is replaced only when ARemplacer is true, and only once
// the copy is complete. True on success.
[[nodiscard]] bool CopierFichier(const QString& ASource, const QString& ACible, bool ARemplacer);

// The base file's trimmed name without extension, and its folder followed by that name.
QString NomBaseSansExtension(const QString& ACheminBase);
QString CheminBaseSansExtension(const QString& ACheminBase);

QString MasqueFichiersUtilisateurs(const QString& ACheminBase);
QString FichierUtilisateur(const QString& ACheminBase, uint8_t AGenre, uint32_t ANumero);
QString FichierImpressionUtilisateur(const QString& ACheminBase, uint8_t AGenre, uint32_t ANumero);
// Relative to the base's own folder.
QString FichierImpressionRelatif(uint8_t AGenre, uint32_t ANumero);
// With ACreer, the folder of the file is created.
QString FichierExportAutoIcal(const QString& ACheminBase, bool ACreer);

} // namespace orv
