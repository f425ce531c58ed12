#pragma once
// The named conversion objects a base collects while it reads files of older layouts: the
// readers add their converters under fixed names, later steps fetch them with Get, and the base
// runs the post-reading treatments once every file was read. TTranslateurCardinal maps old
// numbers to new ones.
//
//   TDictionnaireConvertisseurs d;
//   d.AjouterTranslateurCardinal("ConvertionDemandeReservationAvant900");
//   d.AjouterTranslation("ConvertionDemandeReservationAvant900", 12, 40);
//   d.Translater("ConvertionDemandeReservationAvant900", 12);   // 40
//
// Threads: a dictionary of converters belongs to the thread that reads the base.

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace orv {

// Treatment run after every file of a base was read.
struct ITraitementPostLecture : virtual IInterface
{
    ORV_INTERFACE("{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}")
    virtual void TraiterPostLecture() = 0;
};

struct ITranslateurCardinal : virtual IInterface
{
    ORV_INTERFACE("{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}")
    // An old value already present raises "Doublons non autorisés".
    virtual void AjouterTranslation(uint32_t AAncien, uint32_t ANouveau) = 0;
    // 0 for 0 and for an unknown value.
    virtual uint32_t Translater(uint32_t AAncien) = 0;
};

// Owned by the dictionary.
class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal
{
public:
    TTranslateurCardinal() = default;
    ORV_INTERFACES(TObjetInterfacable, ITranslateurCardinal)
    void AjouterTranslation(uint32_t AAncien, uint32_t ANouveau) override;
    uint32_t Translater(uint32_t AAncien) override;

private:
    QHash<uint32_t, uint32_t> FDictionnaire;
};

class TDictionnaireConvertisseurs
{
public:
    TDictionnaireConvertisseurs();
    ~TDictionnaireConvertisseurs();
    TDictionnaireConvertisseurs(const TDictionnaireConvertisseurs&) = delete;
    TDictionnaireConvertisseurs& operator=(const TDictionnaireConvertisseurs&) = delete;

    // The converter, or nothing.
    TObject* Get(const QString& ANom) const;
    // Takes ownership; a name already present raises "Doublons non autorisés" (the converter
    // given is then freed). A converter that answers ITraitementPostLecture is remembered for
    // TraiterPostLecture, in the order added.
    void AjouterTranslateur(const QString& ANom, Possede<TObject> AConvertisseur);
    void AjouterTranslateurCardinal(const QString& ANom);
    // Nothing when there is no such converter or it is not a translator.
    void AjouterTranslation(const QString& ANom, uint32_t AAncien, uint32_t ANouveau);
    // 0 when there is no such converter or it is not a translator.
    uint32_t Translater(const QString& ANom, uint32_t AAncien) const;
    // Runs each remembered treatment still in the dictionary; a failing one does not stop the
    // others (its exception is dropped).
    void TraiterPostLecture();

private:
    std::map<QString, Possede<TObject>> FConvertisseurs;
    QStringList FListeConvertisseursPostLecture;
};

} // namespace orv
