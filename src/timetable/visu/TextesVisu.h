#pragma once
// Small text helpers shared by the display queries: the texts of the reference articles persons
// point to, masked passwords, and the joining of article texts with ", ".

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TXiCivilite;
class TXiLieu;
class TXiPays;
struct TypeAdresse;

// The pieces of a postal address that letters ask for.
enum class TypePieceAdresse : uint8_t { Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, Pays };

// The texts of the civility, place and country articles that persons refer to; empty for 0 or
// an article that does not exist.
QString StrCiviliteDeNumeroDans(const TXiCivilite* ATable, uint32_t ANumero);
QString StrLieuDeNumeroDans(const TXiLieu* ATable, uint32_t ANumero);
QString StrPaysDeNumeroDans(const TXiPays* ATable, uint32_t ANumero);
// The password, or as many asterisks as it has characters.
QString MotDePasseMasque(const QString& AMotDePasse, bool AAvecMasque);
// One piece of an address; the place's label for Ville, the country's name for Pays; empty for
// no address.
QString PieceAdresse(const TypeAdresse* AAdresse, TypePieceAdresse APiece, const TXiLieu* ALieux,
                     const TXiPays* APays);
// Texts joined with ", " (the separator only after a text that is not empty).
QString JoindreTextes(const QStringList& ATextes);

} // namespace orv
