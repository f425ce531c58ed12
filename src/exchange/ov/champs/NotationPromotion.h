#pragma once
// The notation in which the kinds write and read a group, a promotion, a TD or an option in one
// text: "[group]", "promotion", "<promotion>option", "<promotion>" (an option without a name) and
// "<promotion><partition>TD". A text that starts with "<" but holds no ">" is a promotion whose
// name keeps the "<".
//
//   TypeNomDiplome n = DecomposerNomDiplome(QStringLiteral("<6A><Groupes>G1"));
//   // n.Genre TD, n.Diplome "6A", n.Partition "Groupes", n.Partie "G1"
//   EcrireNomDiplome(n.Diplome, n.Partition, n.Partie);          // "<6A><Groupes>G1" again

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// The parts of one text of the notation. For a group, Groupe is its name and Diplome the whole
// trimmed text; for a promotion, Diplome is its name; for a TD or an option, Diplome is the
// promotion, Partition the partition (TDs only) and Partie the part's name.
struct TypeNomDiplome
{
    QString Groupe;
    QString Diplome;
    QString Partition;
    QString Partie;
    TypeGenreRessource Genre = TypeGenreRessource::Classe;
};

// The longest name of a part the notation keeps; longer ones are cut.
inline constexpr int32_t LongueurMaxPartieDiplome = 255;

TypeNomDiplome DecomposerNomDiplome(const QString& ATexte);

// "<promotion><partition>part" when the partition has a name, "<promotion>part" otherwise.
QString EcrireNomDiplome(const QString& ADiplome, const QString& APartition, const QString& APartie);

// The resource's code (ACode) or name. For a TD or an option with AAvecDiplome, its promotion's
// code or name in front in the notation, with the partition's name when the part has a partition;
// with ACodeDiplomeSeul, a TD or an option gives its promotion's code alone. Empty for a resource
// the base cannot read.
QString NomRessourceAvecDiplome(const TBaseXiOV& ABase, uint32_t ARessource, bool ACode, bool AAvecDiplome,
                                bool ACodeDiplomeSeul = false);

} // namespace orv
