#pragma once
// Boxed values and the two containers of the engine: Array and Dictionary hold references to
// their elements. Property lists, notifications and action call-backs carry these.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Integer : public Ref {
public:
    static Integer* create(int value);
    int getValue() const { return value_; }
private:
    int value_ = 0;
};

class Float : public Ref {
public:
    static Float* create(float value);
    float getValue() const { return value_; }
private:
    float value_ = 0;
};

class Double : public Ref {
public:
    static Double* create(double value);
    double getValue() const { return value_; }
private:
    double value_ = 0;
};

class Bool : public Ref {
public:
    static Bool* create(bool value);
    bool getValue() const { return value_; }
private:
    bool value_ = false;
};

class String : public Ref {
public:
    static String* create(std::string value);
    const std::string& getString() const { return value_; }
    const char* getCString() const { return value_.c_str(); }
    std::size_t length() const { return value_.size(); }
    // Numeric readings of the text, as property lists and scene files need them (0 when not a number).
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;
private:
    std::string value_;
};

// Raw bytes (property-list <data>).
class Data : public Ref {
public:
    static Data* create(std::vector<uint8_t> bytes);
    const std::vector<uint8_t>& getBytes() const { return bytes_; }
private:
    std::vector<uint8_t> bytes_;
};

class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);

    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const;
    std::size_t count() const { return objects_.size(); }
    bool containsObject(const Ref* object) const;
    // Index of the first occurrence, or -1.
    long indexOfObject(const Ref* object) const;
    void removeObject(const Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects();

    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<RefPtr<Ref>> objects_;
};

// A dictionary keyed by text or by integer (the two key spaces are separate).
class Dictionary : public Ref {
public:
    static Dictionary* create();

    void setObject(Ref* object, const std::string& key);
    void setObject(Ref* object, intptr_t key);
    Ref* objectForKey(const std::string& key) const;
    Ref* objectForKey(intptr_t key) const;
    // The object under `key` if it is of type T, else null.
    template <class T>
    T* objectForKeyAs(const std::string& key) const { return dynamic_cast<T*>(objectForKey(key)); }
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeAllObjects();
    std::size_t count() const { return stringKeyed_.size() + integerKeyed_.size(); }
    // Text keys in sorted order.
    std::vector<std::string> allKeys() const;

    const std::map<std::string, RefPtr<Ref>>& stringEntries() const { return stringKeyed_; }

private:
    std::map<std::string, RefPtr<Ref>> stringKeyed_;
    std::map<intptr_t, RefPtr<Ref>> integerKeyed_;
};

} // namespace engine
