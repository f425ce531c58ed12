#pragma once
// Texts of the XML test bases: the error records of a comparison and the refusals of a malformed
// document.

#include <QString>

namespace orv::MessagesBaseXML {

// Error records of a comparison of two transfers.
inline constexpr const char* NombreConteneursDifferents = "Nombre de conteneur différents";
inline constexpr const char* ObjetManquant = "Objet manquant";
inline constexpr const char* ErreurInconnue = "Erreur Inconnue";
// A field of a resource that differs from its counterpart's: the counterpart's value first.
inline QString MsgErreurChamp(const char* AChamp, const QString& AAutre, const QString& APropre)
{
    return QStringLiteral("Erreur %1 : %2 <> %3").arg(QLatin1String(AChamp), AAutre, APropre);
}
// The short records of rooms and groups of rooms.
inline constexpr const char* ErreurGroupe = "groupe";
inline constexpr const char* ErreurOccurence = "occurence";
inline constexpr const char* ErreurSite = "site";
// The records of a course: a field that differs, a resource the counterpart lacks, a course
// the service refused to create (its exception's class and message), a course that should be
// locked but is not placed, and one that is not in the base.
inline constexpr const char* ErreurMatiere = "Matiere";
inline constexpr const char* ErreurDuree = "Duree";
inline constexpr const char* ErreurDomaine = "Domaine";
inline constexpr const char* ErreurNumeroCalendrier = "NumeroCalendrier";
inline constexpr const char* ErreurPlaceFils = "PlaceFils";
inline constexpr const char* ErreurPonderation = "Ponderation";
inline constexpr const char* ErreurAlternance = "Alternance";
inline constexpr const char* RessourceManquante = "Ressource manquante";
inline QString MsgErreurCreationCours(const QString& AClasse, const QString& AMessage)
{
    return QStringLiteral("Erreur Creation Cours %1-%2").arg(AClasse, AMessage);
}
inline constexpr const char* ErreurVerrouillageNonPlace = "Erreur Verrouillage Cours non place";
// A later step of the writing of an article into a base that the service refused: the step, the
// exception's class and message.
inline QString MsgErreurEcriture(const QString& AEtape, const QString& AClasse, const QString& AMessage)
{
    return QStringLiteral("Erreur %1 %2-%3").arg(AEtape, AClasse, AMessage);
}
inline constexpr const char* CoursNonCree = "Cours non crée";

// Values of attributes that do not read.
inline QString MsgEntierInvalide(const QString& ATexte)
{
    return QStringLiteral("'%1' n'est pas une valeur entière valide").arg(ATexte);
}
inline QString MsgBooleenInvalide(const QString& ATexte)
{
    return QStringLiteral("'%1' n'est pas une valeur booléenne").arg(ATexte);
}
inline QString MsgDateInvalide(const QString& ATexte)
{
    return QStringLiteral("'%1' n'est pas une date valide").arg(ATexte);
}
// A number-set text the writer never produces (an empty item, an open range, a number past
// 32 bits).
inline QString MsgEnsembleInvalide(const QString& ATexte)
{
    return QStringLiteral("'%1' n'est pas un ensemble de numéros valide").arg(ATexte);
}
// Two resources of one kind under one id.
inline QString MsgIdentifiantEnDouble(const QString& AElement, uint32_t AId)
{
    return QStringLiteral("Élément \"%1\" : l'identifiant %2 figure deux fois dans le document").arg(AElement).arg(AId);
}
// An element of the base information whose number is outside its bounds.
inline QString MsgNumeroHorsBornes(const QString& AElement, const QString& AAttribut, const QString& ATexte)
{
    return QStringLiteral("Élément \"%1\" : l'attribut \"%2\" vaut %3, hors des bornes du document")
        .arg(AElement, AAttribut, ATexte);
}
// An XML document that is no test base: another root, or no base information.
inline QString MsgRacineInattendue(const QString& ARacine, const QString& AAttendue)
{
    return QStringLiteral("l'élément racine est \"%1\" et non \"%2\" : ce n'est pas une base de test").arg(ARacine, AAttendue);
}
inline QString MsgSansInfoBase(const QString& ARacine)
{
    return QStringLiteral("l'élément \"%1\" ne contient pas d'élément \"InfoBase\" : ce n'est pas une base de test").arg(ARacine);
}
// A value holding a character that an XML 1.0 document cannot hold (a control character, half of
// a surrogate pair): the element, the attribute (empty for the element's text) and its code.
inline QString MsgCaractereNonXML(const QString& AElement, const QString& AAttribut, uint32_t ACode)
{
    const QString code = QStringLiteral("U+%1").arg(ACode, 4, 16, QLatin1Char('0')).toUpper();
    if (AAttribut.isEmpty())
        return QStringLiteral("Élément \"%1\" : le texte contient le caractère %2, qu'un document XML ne peut pas contenir")
            .arg(AElement, code);
    return QStringLiteral("Élément \"%1\" : l'attribut \"%2\" contient le caractère %3, qu'un document XML ne peut pas "
                          "contenir")
        .arg(AElement, AAttribut, code);
}

} // namespace orv::MessagesBaseXML
