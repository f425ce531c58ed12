#pragma once
// ORV_META_CLASSE_DECLAREE: the meta-class declaration of MetaClasse.h with its definitions out of
// line, for the classes whose construction reaches much template code.

#include "core/objet/MetaClasse.h"

// The declaration of ORV_META_CLASSE with its definitions out of line, given by
// ORV_META_CLASSE_DEFINIE(Classe, Mere) in the class's source, inside namespace orv. For a class
// whose construction reaches much template code (a base that is a class template): the
// meta-class's factory makes the class, and defined in the header it compiles that construction,
// and the base's virtual functions with it, in every file that includes the header. Out of line,
// ClassType is also the class's first out-of-line virtual function, so its virtual table is
// compiled once, in that source.
#define ORV_META_CLASSE_DECLAREE(Classe, Mere)                                             \
    using TClasseDeclaree = Classe;                                                        \
    static const ::orv::TMetaClasse& MetaClasse();                                         \
    ORV_DEBUT_OVERRIDE_IMPLICITE                                                           \
    virtual const ::orv::TMetaClasse& ClassType() const;                                   \
    ORV_FIN_OVERRIDE_IMPLICITE

#define ORV_META_CLASSE_DEFINIE(Classe, Mere) ORV_META_CLASSE_DEFINIE_NOMMEE(Classe, Mere, #Classe)

#define ORV_META_CLASSE_DEFINIE_NOMMEE(Classe, Mere, Nom)                                  \
    const ::orv::TMetaClasse& Classe::MetaClasse()                                         \
    {                                                                                      \
        static const ::orv::TMetaClasse m =                                                \
            ::orv::TMetaClasse::Pour<Classe>(Nom, ::orv::MetaClasseDe<Mere>());            \
        return m;                                                                          \
    }                                                                                      \
    const ::orv::TMetaClasse& Classe::ClassType() const { return MetaClasse(); }
