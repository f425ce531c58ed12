/*
 * Translates keys through one association per data item name, and builds on it the resolving of
 * stored positions into article numbers. Every entry point comes down to a name: the class
 * overloads and the table arguments are turned into class names first. Creations must be notified
 * before the references to them are read, because a position not yet recorded counts as missing. A
 * destination of 0 means removal, which leaves 0 free to signal "no translation".
 */
#include "data/sql/TranslateurCle.h"

#include "core/trace/Tracable.h"
#include "data/sql/Messages.h"
#include "platform/rtl/Format.h"

namespace orv {

// Gives null both when the name is unknown and when the stored object is of another type, so
// callers test one condition. The pointer stays owned by the translator.
TAssociationCardinalCardinal* TTranslateurCle::Association(const QString& ANomDonnee) const
{
    return dynamic_cast<TAssociationCardinalCardinal*>(GetValeur(ANomDonnee));
}

// Finds or creates the association, then sets the pair. The association is created before the
// destination is looked at, so a first call with destination 0 leaves an empty association under
// the name.
void TTranslateurCle::Ajouter(const QString& ANomDonnee, uint32_t ASource, uint32_t ADestination)
{
    TAssociationCardinalCardinal* a = Association(ANomDonnee);
    if (!a) {
        auto nouvelle = Creer<TAssociationCardinalCardinal>(0u, false);
        // The plain pointer is taken before release() empties the owner, as it is still needed for
        // the pair below.
        a = nouvelle.get();
        SetValeur(ANomDonnee, nouvelle.release()); // the translator frees its associations
    }
    a->SetValeur(ASource, ADestination);
}

void TTranslateurCle::Ajouter(TClasse AClasse, uint32_t ASource, uint32_t ADestination)
{
    // A null class falls back on the empty name. The Translater overload does the same, so both
    // sides reach the same entry.
    Ajouter(AClasse ? AClasse->Nom() : QString(), ASource, ADestination);
}

void TTranslateurCle::Supprimer(const QString& ANomDonnee, uint32_t ASource)
{
    // Does not create an association for an unknown name, and keeps an emptied one for later
    // additions.
    if (TAssociationCardinalCardinal* a = Association(ANomDonnee))
        a->SetValeur(ASource, 0);
}

bool TTranslateurCle::Translater(const QString& ANomDonnee, uint32_t ASource, uint32_t& ADestination) const
{
    TAssociationCardinalCardinal* a = Association(ANomDonnee);
    // Presence is tested before the output is written, so a failed translation leaves the caller's
    // variable as it was.
    if (!a || !a->CleEstPresente(ASource))
        return false;
    ADestination = a->GetValeur(ASource);
    return true;
}

bool TTranslateurCle::Translater(TClasse AClasse, uint32_t ASource, uint32_t& ADestination) const
{
    return Translater(AClasse ? AClasse->Nom() : QString(), ASource, ADestination);
}

bool TTranslateurCle::Translater(const QString& ANomDonnee, uint32_t& ACle) const
{
    // The same variable serves as source and destination: the source is passed by value, so it is
    // copied before the result is written over it.
    return Translater(ANomDonnee, ACle, ACle);
}

bool TTranslateurCle::Translater(TClasse AClasse, uint32_t& ACle) const
{
    return Translater(AClasse, ACle, ACle);
}

uint32_t TTranslateurCle::TranslaterNumero(const TObject* AXi, uint32_t ACle) const
{
    uint32_t destination = 0;
    // Returning 0 for "none" is unambiguous, since a pair with destination 0 is never kept.
    return Translater(NomDeClasse(AXi), ACle, destination) ? destination : 0;
}

TGestionnaireCleEtrangereALaPosition::TGestionnaireCleEtrangereALaPosition()
    : FTranslateurCle(Creer<TTranslateurCle>())
{
}

TGestionnaireCleEtrangereALaPosition::~TGestionnaireCleEtrangereALaPosition() = default;

void TGestionnaireCleEtrangereALaPosition::NotifierCreationArticle(const TObject* AXi, uint32_t ANumero,
                                                                   uint32_t APosition)
{
    // The arguments change order here: the position is the source key and the number the
    // destination. Both are uint32_t, so a swap would go unnoticed by the compiler.
    FTranslateurCle->Ajouter(NomDeClasse(AXi), APosition, ANumero);
}

// Decides first whether the article is missing, then what a missing one gives. With position 3
// recorded as number 9 and a default of 42: position 3 gives 9, position 4 gives 42 when missing
// articles are accepted, otherwise 0 and an error.
uint32_t TGestionnaireCleEtrangereALaPosition::DeserialiserPosition(const TObject* AXiReference, uint32_t APosition,
                                                                     uint32_t ADefaut, bool AInexistantAccepte,
                                                                     IPtr<IErreur>& AErreur,
                                                                     const TObject* ATableLecture,
                                                                     bool AZeroEstInexistant)
{
    uint32_t numero = 0;
    bool inexistant = false;
    // Position 0 is never looked up; AZeroEstInexistant alone decides whether it is an absent
    // article or a plain empty reference.
    if (APosition != 0)
        inexistant = !FTranslateurCle->Translater(NomDeClasse(AXiReference), APosition, numero);
    else if (AZeroEstInexistant)
        inexistant = true;
    else
        return 0;
    if (!inexistant)
        return numero;
    // An accepted absence leaves AErreur untouched, so the caller sees no trace of the default
    // being used.
    if (AInexistantAccepte)
        return ADefaut;
    // The detail names the referenced table and the position, while the heading added below names
    // the table being read. Repeated calls with the same AErreur add their details under one
    // heading.
    IPtr<IErreur> erreur(CreerPartage<TErreur>(Format(sql::MsgArticleInexistant(), {NomDeClasse(AXiReference)})
                                        + Format(sql::MsgPosition(), {APosition})));
    erreur->AjouterDansErreur(AErreur, Format(sql::MsgErreurConversionDeserialisation(), {NomDeClasse(ATableLecture)}));
    return 0;
}

} // namespace orv
