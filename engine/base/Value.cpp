/*
 * Implements the boxes and the two containers on top of Ref and RefPtr. Each create function hands
 * its initial reference to the autorelease pool, so a caller that keeps the result beyond the next
 * drain must retain it or put it in a container. Containers retain on insertion and release on
 * removal, and their getters return plain pointers without adding a reference. Removal first takes
 * the entry out of the container and only then lets the reference go, because that release can run
 * a destructor.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

namespace engine {

Integer* Integer::create(int value)
{
    auto* box = new Integer();
    box->value_ = value;
    box->autorelease();
    return box;
}

Float* Float::create(float value)
{
    auto* box = new Float();
    box->value_ = value;
    box->autorelease();
    return box;
}

Double* Double::create(double value)
{
    auto* box = new Double();
    box->value_ = value;
    box->autorelease();
    return box;
}

Bool* Bool::create(bool value)
{
    auto* box = new Bool();
    box->value_ = value;
    box->autorelease();
    return box;
}

String* String::create(std::string value)
{
    auto* box = new String();
    box->value_ = std::move(value);
    box->autorelease();
    return box;
}

// Parsing stops at the first character that does not fit, so "12px" reads as 12 and "3.9" as 3.
// Base 10 is fixed here, so "0x10" gives 0, whereas the two floating-point readings accept
// hexadecimal and give 16.
int String::intValue() const { return static_cast<int>(std::strtol(value_.c_str(), nullptr, 10)); }
float String::floatValue() const { return std::strtof(value_.c_str(), nullptr); }
double String::doubleValue() const { return std::strtod(value_.c_str(), nullptr); }
// Ignores case for the words but wants the whole text to match: "YES" is true, while "2" and "
// true" are false.
bool String::boolValue() const
{
    return value_ == "1" || strcasecmp(value_.c_str(), "true") == 0 || strcasecmp(value_.c_str(), "yes") == 0;
}

Data* Data::create(std::vector<uint8_t> bytes)
{
    auto* box = new Data();
    box->bytes_ = std::move(bytes);
    box->autorelease();
    return box;
}

Array* Array::create() { return createWithCapacity(0); }

Array* Array::createWithCapacity(std::size_t capacity)
{
    auto* array = new Array();
    array->objects_.reserve(capacity);
    array->autorelease();
    return array;
}

// A null object is stored as a null element and still counts.
void Array::addObject(Ref* object) { objects_.emplace_back(object); }

void Array::insertObject(Ref* object, std::size_t index)
{
    // An index past the end appends: 9 in an array of 3 becomes 3.
    index = std::min(index, objects_.size());
    objects_.insert(objects_.begin() + static_cast<long>(index), RefPtr<Ref>(object));
}

// Null can mean an index out of range or a stored null element.
Ref* Array::objectAtIndex(std::size_t index) const { return index < objects_.size() ? objects_[index].get() : nullptr; }

Ref* Array::lastObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) >= 0; }

// Compares addresses, not contents: two Integer boxes that both hold 5 are different elements
// here.
long Array::indexOfObject(const Ref* object) const
{
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].get() == object) return static_cast<long>(i);
    }
    return -1;
}

// Removes the first occurrence only; an object added twice stays in the array once. Does nothing
// when it is absent.
void Array::removeObject(const Ref* object)
{
    long index = indexOfObject(object);
    if (index >= 0) removeObjectAtIndex(static_cast<std::size_t>(index));
}

void Array::removeObjectAtIndex(std::size_t index)
{
    if (index < objects_.size()) {
        // Move the reference out first: releasing may run code that touches this array.
        RefPtr<Ref> removed = std::move(objects_[index]);
        objects_.erase(objects_.begin() + static_cast<long>(index));
    }
}

void Array::removeAllObjects()
{
    // After the swap the array is already empty when `removed` goes out of scope and releases the
    // elements, so a destructor that adds to this array does not disturb the loop.
    std::vector<RefPtr<Ref>> removed;
    removed.swap(objects_);
}

Dictionary* Dictionary::create()
{
    auto* dictionary = new Dictionary();
    dictionary->autorelease();
    return dictionary;
}

// Storing under an existing key releases the object that was there. A null object keeps its entry,
// which objectForKey reports like a missing key but count() includes.
void Dictionary::setObject(Ref* object, const std::string& key) { stringKeyed_[key] = object; }
void Dictionary::setObject(Ref* object, intptr_t key) { integerKeyed_[key] = object; }

Ref* Dictionary::objectForKey(const std::string& key) const
{
    auto it = stringKeyed_.find(key);
    return it == stringKeyed_.end() ? nullptr : it->second.get();
}

Ref* Dictionary::objectForKey(intptr_t key) const
{
    auto it = integerKeyed_.find(key);
    return it == integerKeyed_.end() ? nullptr : it->second.get();
}

void Dictionary::removeObjectForKey(const std::string& key)
{
    auto it = stringKeyed_.find(key);
    if (it != stringKeyed_.end()) {
        // Held until the end of the block, so the entry is gone from the map before the object can
        // be destroyed.
        RefPtr<Ref> removed = std::move(it->second);
        stringKeyed_.erase(it);
    }
}

void Dictionary::removeObjectForKey(intptr_t key)
{
    auto it = integerKeyed_.find(key);
    if (it != integerKeyed_.end()) {
        RefPtr<Ref> removed = std::move(it->second);
        integerKeyed_.erase(it);
    }
}

void Dictionary::removeAllObjects()
{
    // Both maps are emptied before either set of references is released, so a destructor that
    // looks here finds neither kind of key.
    std::map<std::string, RefPtr<Ref>> strings;
    std::map<intptr_t, RefPtr<Ref>> integers;
    strings.swap(stringKeyed_);
    integers.swap(integerKeyed_);
}

// Integer keys are left out, so the result can be shorter than count().
std::vector<std::string> Dictionary::allKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(stringKeyed_.size());
    for (const auto& entry : stringKeyed_) keys.push_back(entry.first);
    return keys;
}

} // namespace engine
