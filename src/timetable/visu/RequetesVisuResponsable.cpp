/*
 * Produces the texts shown for a student's parent, starting from the parent's number. Names and
 * civilities go through the shared helpers for name modes, and address pieces through
 * PieceAdresse, so the methods here mostly find the record and hand it on. Two private lookups
 * turn a number into a record or a null pointer, and the public methods build on them. The student
 * list follows the links from parent to students and, on request, from student to classes. The
 * object keeps pointers to the tables and changes none of its own state.
 */
#include "timetable/visu/RequetesVisuResponsable.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"
#include "timetable/visu/TextesVisu.h"

namespace orv {

TRequetesVisuResponsable::TRequetesVisuResponsable(TXiResponsable* AXiResponsable, TXiCivilite* AXiCivilite,
                                                   TXiLieu* AXiLieu, TXiPays* AXiPays, TXiRessource* AXiRessource,
                                                   TXiEleve* AXiEleve,
                                                   TXiRelationEleveResponsable* AXiRelationEleveResponsable,
                                                   TXiRelationRessourceEleve* AXiRelationRessourceEleve)
    : FTableResponsable(AXiResponsable), FTableCivilite(AXiCivilite), FTableLieu(AXiLieu), FTablePays(AXiPays),
      FTableRessource(AXiRessource), FTableEleve(AXiEleve), FTableRelationEleveResponsable(AXiRelationEleveResponsable),
      FTableRelationRessourceEleve(AXiRelationRessourceEleve)
{
}

// Number 0 means no parent and is not looked up. The result points into the table's article, not
// to a copy, so it must not be kept beyond the life of that article.
const TypeResponsable* TRequetesVisuResponsable::Responsable(uint32_t ANumero) const
{
    const TArticle<TypeResponsable>* a = ANumero != 0 ? FTableResponsable->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

// Null for an unknown parent; the address methods pass that null on to PieceAdresse, which then
// yields an empty text.
const TypeAdresse* TRequetesVisuResponsable::Adresse(uint32_t ANumero) const
{
    const TypeResponsable* r = Responsable(ANumero);
    return r ? &r->Adresse : nullptr;
}

// Works on the record it is given without searching the parent table, so the caller may pass one
// that is not stored there. Only the civility is resolved through a table.
QString TRequetesVisuResponsable::StrNomEtPrenom(const TypeResponsable& AResponsable,
                                                 TypeModeNomEtPrenom AModeNomEtPrenom) const
{
    return NomEtPrenomSelonMode(StrCiviliteDeNumeroDans(FTableCivilite, AResponsable.NumeroCivilite), AResponsable.Nom,
                                AResponsable.Prenoms, AModeNomEtPrenom);
}

QString TRequetesVisuResponsable::StrNomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) const
{
    const TypeResponsable* r = Responsable(ANumero);
    return r ? StrNomEtPrenom(*r, AModeNomEtPrenom) : QString();
}

QString TRequetesVisuResponsable::StrCivilite(uint32_t ANumero) const
{
    const TypeResponsable* r = Responsable(ANumero);
    return r ? StrCiviliteDeNumeroDans(FTableCivilite, r->NumeroCivilite) : QString();
}

QString TRequetesVisuResponsable::StrAdresse1(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Adresse1, FTableLieu, FTablePays);
}

QString TRequetesVisuResponsable::StrAdresse2(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Adresse2, FTableLieu, FTablePays);
}

QString TRequetesVisuResponsable::StrAdresse3(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Adresse3, FTableLieu, FTablePays);
}

QString TRequetesVisuResponsable::StrAdresse4(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Adresse4, FTableLieu, FTablePays);
}

QString TRequetesVisuResponsable::StrCodePostal(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::CodePostal, FTableLieu, FTablePays);
}

QString TRequetesVisuResponsable::StrVille(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Ville, FTableLieu, FTablePays);
}

// Empty for any parent, which is why the number is left unnamed; the interface still requires the
// method.
QString TRequetesVisuResponsable::StrDepartement(uint32_t) const
{
    return QString();
}

QString TRequetesVisuResponsable::StrPays(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Pays, FTableLieu, FTablePays);
}

QString TRequetesVisuResponsable::ListeEtudiants(uint32_t ANumeroResponsable, bool AAvecPromotion) const
{
    // The order comes from the index, by name before first name, although the text shows the first
    // name first: "Bob Arnaud" precedes "Zoé Durand" because Arnaud sorts before Durand.
    const std::vector<uint32_t> eleves = FTableEleve->FIndexParNomPrenomEtDateNaissance->TrierNumeros(
        FTableRelationEleveResponsable->NumerosElevesDeResponsableNumero(ANumeroResponsable));
    QString r;
    for (uint32_t n : eleves) {
        const TypeEleve& e = FTableEleve->GetArticle(n)->Contenu;
        QStringList classes;
        // Classes are looked up only on request. A class number without an article is skipped, and
        // the classes keep the order in which the relation table lists them.
        if (AAvecPromotion)
            for (uint32_t classe : FTableRelationRessourceEleve->ListeClassesDeLEleve(n))
                if (const TArticle<TypeRessource>* c = FTableRessource->GetArticle(classe))
                    classes.append(SansBlancsAuxBords(c->Contenu.Nom));
        const QString k = classes.join(QStringLiteral(", "));
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        // The inner trim removes the blank left by a missing first name or name. The blank added
        // after it, together with the one before the parenthesis, makes the two blanks of "Zoé
        // Durand  (6A, Latin)".
        QString piece = SansBlancsAuxBords(e.Prenom + QLatin1Char(' ') + e.Nom) + QLatin1Char(' ');
        if (!k.isEmpty())
            piece += QStringLiteral(" (") + k + QLatin1Char(')');
        // Without classes the added blank is still at the end; this trim removes it, so the next
        // comma follows the name directly.
        r += SansBlancsAuxBords(piece);
    }
    return r;
}

} // namespace orv
