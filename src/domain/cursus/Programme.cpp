/*
 * Stores programmes under a resource and contents under a programme, and finds them by owner and
 * name or lists them by owner. Searches go through a partly filled record given to an index, and
 * the index chosen decides the order of the list. A scope object also lends the programme table a
 * conversion map while a base is read, and takes it back at the end only if it created it.
 */
#include "domain/cursus/Programme.h"

#include "core/objet/ObjetInterfacable.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeProgramme::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeProgramme, 13, ORV_CHAMP(TypeProgramme, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeProgramme, Nom, TypeInfoString()),
                                           ORV_CHAMP(TypeProgramme, NoRessource, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeProgramme, EstDeploye, TypeInfoBoolean()));
    return &ti;
}

const TTypeInfo* TypeProgrammeContenu::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeProgrammeContenu, 24, ORV_CHAMP(TypeProgrammeContenu, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeProgrammeContenu, NoProgramme, TypeInfoCardinal()),
                   ORV_CHAMP(TypeProgrammeContenu, Nom, TypeInfoString()),
                   ORV_CHAMP(TypeProgrammeContenu, Description, TypeInfoString()),
                   ORV_CHAMP(TypeProgrammeContenu, NbSeance, TypeInfoInteger()),
                   ORV_CHAMP(TypeProgrammeContenu, NoOrdre, TypeInfoInteger()));
    return &ti;
}

void TXiProgramme_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeProgramme>::InitialiserReferencement();
    // With false, 0 is refused, so a programme cannot exist without its resource.
    DeclarerReference(QStringLiteral("NoRessource"), FTableRessource, false);
}

uint32_t TXiProgramme_Base::NumeroArticleDeRessourceEtNom(uint32_t ANoRessource, const QString& ANom)
{
    TypeProgramme masque;
    masque.NoRessource = ANoRessource;
    masque.Nom = ANom;
    return FIndexParRessourceEtNom->TrouverNumero(masque);
}

std::vector<uint32_t> TXiProgramme_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeProgramme masque;
    masque.NoRessource = ANumero;
    // Only the first index field, the resource, is compared; the empty name in the mask plays no
    // part. The names then order the programmes found.
    return FIndexParRessourceEtNom->TrouverNumeros(masque, 1);
}

TConversionProgrammesPendantLecture::TConversionProgrammesPendantLecture(TXiProgramme* ATableProgramme)
    : FTableProgramme(ATableProgramme)
{
    // A null table is accepted and leaves the object without effect. A map already present is not
    // replaced, since that would lose the entries of the outer reading, and FCreee then stays
    // false.
    if (FTableProgramme && !FTableProgramme->LDictionnaireConversionProgrammme8040) {
        FTableProgramme->LDictionnaireConversionProgrammme8040 = Creer<TAssociationCardinalCardinal>(0u, false);
        FCreee = true;
    }
}

TConversionProgrammesPendantLecture::~TConversionProgrammesPendantLecture()
{
    // Only the object that created the map frees it, so the end of an inner reading leaves the
    // outer map in place. FCreee also implies that the table pointer is not null.
    if (FCreee)
        FTableProgramme->LDictionnaireConversionProgrammme8040.reset();
}

void TXiProgrammeContenu_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeProgrammeContenu>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NoProgramme"), FTableProgramme, false);
}

uint32_t TXiProgrammeContenu_Base::NumeroArticleDeNoProgrammeEtNom(uint32_t ANoProgramme, const QString& ANom)
{
    TypeProgrammeContenu masque;
    masque.NoProgramme = ANoProgramme;
    masque.Nom = ANom;
    return FIndexParNoProgrammeEtNom->TrouverNumero(masque);
}

std::vector<uint32_t> TXiProgrammeContenu_Base::NumerosArticlesDeProgrammeNumero(uint32_t ANumero)
{
    TypeProgrammeContenu masque;
    masque.NoProgramme = ANumero;
    // The index by rank is used here because the one by name would list the contents
    // alphabetically. Only the programme is compared, so the rank 0 of the mask filters nothing:
    // contents of ranks 3, 1 and 2 come back as 1, 2, 3.
    return FIndexParNoProgrammeEtNoOrdre->TrouverNumeros(masque, 1);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeProgramme, TXiClientServeur_>;
// The header declares these instances extern, so the units that use them need the definitions made
// here when they are linked.
template class TXiClientServeur<TypeProgramme>;
template class TOperationsTypeesXi<TypeProgrammeContenu, TXiClientServeur_>;
template class TXiClientServeur<TypeProgrammeContenu>;
ORV_TABLE_XI_DEFINIE(TXiProgramme_Base, TXiClientServeur<TypeProgramme>)
ORV_TABLE_XI_DEFINIE(TXiProgramme, TXiProgramme_Base)
ORV_TABLE_XI_DEFINIE(TXiProgrammeContenu_Base, TXiClientServeur<TypeProgrammeContenu>)
ORV_TABLE_XI_DEFINIE(TXiProgrammeContenu, TXiProgrammeContenu_Base)

} // namespace orv
